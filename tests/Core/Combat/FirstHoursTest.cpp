// The first hours of a newcomer around 平安镇: the armed people he can beat as his arts grow, fighting as a player does
// who has pressed the key for auto attack.

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "support/FirstHours.h"
#include "support/GameTest.h"
#include "support/Guide.h"

namespace {

/// The fights of each cell of the first hours' table.
constexpr int kSeeds = 40;

class FirstHours : public GameTest {
protected:
    /// The guide's disciple of 八卦门 who has studied his seven arts to `level`: the blade and the town's vest bought,
    /// force meditated to his limit and the boost at its limit.
    void train(int level) { guide::makeEven(driver, {level}); }

    /// The fights won of `kSeeds`, each from the same hero.
    int winsOf(int npc) { return firsthours::winsOf(driver, npc, kSeeds, villainsBefore); }

    /// The guide's newcomer without a master, who has studied with the scholar to `level` and bought `sword`.
    void trainWithTheScholar(int level, int sword) { guide::makeScholar(driver, level, sword); }

    void become(int level) { firsthours::become(driver, level); }

    int villainsBefore = 0;
};

struct Rung {
    int level;
    int npc;
};

/// The armed people of the town and its roads, one step after another; between them stand others.
constexpr Rung kLadder[] = {
    {1, NpcId::kOldTailor}, {3, NpcId::kCook},      {6, NpcId::kRetainer},
    {9, NpcId::kYanJi},     {11, NpcId::kCoachman}, {15, NpcId::kPatrolman},
};

/// Three fights in five, and two.
constexpr bool mostly(int won) {
    return 5 * won >= 3 * kSeeds;
}
constexpr bool seldom(int won) {
    return 5 * won <= 2 * kSeeds;
}

TEST_F(FirstHours, EachArmedManFallsToTheHeroOfHisStepAndNotToTheOneBefore) {
    for (std::size_t step = 0; step < std::size(kLadder); ++step) {
        const auto [level, npc] = kLadder[step];
        SCOPED_TRACE(NPC::NPC_names[npc]);
        become(level);
        const int won = winsOf(npc);
        EXPECT_TRUE(mostly(won)) << won << " at level " << level;
        if (step == 0) continue;
        become(kLadder[step - 1].level);
        const int wonBefore = winsOf(npc);
        EXPECT_TRUE(seldom(wonBefore)) << wonBefore << " at level " << kLadder[step - 1].level;
    }
}

// He bars the only way to 五毒教's first master, so a newcomer must be able to beat him without one. He wears 布衣, so
// the blow of a sword that does not break armour keeps three tenths of itself.
TEST_F(FirstHours, TheGuardOfTheMiaoVillageFallsToANewcomerWithTheScholarsBaseSkillsAndARapier) {
    trainWithTheScholar(10, ItemId::kRapier);
    const int won = winsOf(NpcId::kTangAoxia);
    EXPECT_TRUE(mostly(won)) << won << " with base skills at 10 and a rapier";

    trainWithTheScholar(25, ItemId::kIronSword);
    const int wonWithIron = winsOf(NpcId::kTangAoxia);
    EXPECT_TRUE(seldom(wonWithIron)) << wonWithIron << " with base skills at 25 and an iron sword";
}

TEST_F(FirstHours, TheFirstKillQuestIsMostlyWonWhenTheGuideSendsTheHero) {
    // The guide sends him to 平一指 with his arts at 7, where the quest names those of bounty 2 and below.
    constexpr int kLevel = 7;
    train(kLevel);
    const int measure = (Player::si()->GetSkillAverageLevel() + 5) / 5;
    ASSERT_EQ(measure, 2);
    int won = 0;
    int fights = 0;
    for (int npc = 0; npc < VeskData::kKillTaskNpcCount; ++npc) {
        if (VeskData::kill_task_table[npc] > measure) continue;
        won += winsOf(npc);
        fights += kSeeds;
    }
    EXPECT_GE(5 * won, 3 * fights) << won << " of " << fights;
}

TEST_F(FirstHours, TheFirstWantedVillainsAreMostlyWon) {
    // Each is drawn to the hero's measure and grows with their number; the guide sends him after his first errands.
    train(8);
    for (villainsBefore = 0; villainsBefore < 3; ++villainsBefore)
        EXPECT_TRUE(mostly(winsOf(NpcId::kVillain))) << "villain " << villainsBefore + 1;
}

}  // namespace
