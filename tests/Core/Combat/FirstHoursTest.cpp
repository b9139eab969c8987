// The first hours of a newcomer around 平安镇: the armed people he can beat as his arts grow, fighting as a player does
// who has pressed the key for auto attack.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "Core/Combat/Battle.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"
#include "support/Guide.h"
#include "support/Road.h"

namespace {

/// The fights of each cell of the first hours' table.
constexpr int kSeeds = 40;

class FirstHours : public GameTest {
protected:
    /// The hero that the schooling of the first-hour journey makes: level 1, two arts at 6.
    void school() {
        Player& hero = *Player::si();
        if (!schooled.empty()) {
            hero.reset();
            hero.loadStr(schooled);
            return;
        }
        std::ifstream journey(GOOSERIDGE_JOURNEYS "/first_hour.drive");
        std::stringstream script;
        for (std::string line; std::getline(journey, line) && line.rfind("# Home again", 0) != 0;)
            script << line << "\n";
        run(script.str());
        hero.hp = hero.hp_max = hero.hp_full;
        schooled = hero.toSaveString();
    }

    /// The guide's disciple of 八卦门 who has studied his seven arts to `level`: the blade and the town's vest bought,
    /// force meditated to his limit and the boost at its limit.
    void train(int level) { guide::makeEven(driver, {level}); }

    /// Fights a fresh opponent to the end with auto attack; true when the hero won.
    bool wins(int npc, unsigned seed) {
        platform::seedRandom(seed);
        if (npc == NpcId::kVillain) {
            // The constable draws a new one to the hero's measure; the first of them, as the counter is reset.
            task::temp_tasks_data.fill(0);
            task::temp_tasks_data[1] = villainsBefore;
            task::temp_tasks_data[34] = villainsBefore;
            task::KillWanted();
            run("leave confirm");
        } else {
            KTLR::Map::si()->setNpcAlive(npc, true);
            NPC::ResetData(npc);
        }
        const int depth = LREventListener::depth();
        Battle::start(npc, 0);
        road::fightOut(depth);
        return KTLR::Map::si()->isNpcDead(npc);
    }

    /// The fights won of `kSeeds`, each from the same hero.
    int winsOf(int npc) {
        Player& hero = *Player::si();
        const std::string save = hero.toSaveString();
        int won = 0;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            won += wins(npc, seed) ? 1 : 0;
            hero.reset();
            hero.loadStr(save);
        }
        return won;
    }

    /// The guide's newcomer without a master, who has studied with the scholar to `level` and bought `sword`.
    void trainWithTheScholar(int level, int sword) { guide::makeScholar(driver, level, sword); }

    void become(int level) {
        if (level <= 1) {
            school();
        } else {
            train(level);
        }
    }

    std::string schooled;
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

/// FIRST_HOURS_TABLE=1 prints the wins in twenty of the schooled hero and of trained ones against the people around the
/// town and the kill quests' first targets.
TEST_F(FirstHours, Table) {
    if (std::getenv("FIRST_HOURS_TABLE") == nullptr) GTEST_SKIP() << "set FIRST_HOURS_TABLE to print it";
    std::vector<int> npcs;
    const auto add = [&](int npc) {
        if (npc >= 0 && std::ranges::find(npcs, npc) == npcs.end()) npcs.push_back(npc);
    };
    if (const char* only = std::getenv("FIRST_HOURS_NPCS")) {
        std::stringstream list(only);
        for (int npc = 0; list >> npc;) add(npc);
    }
    for (int map = MapId::kPeaceTown; map <= MapId::kFortFamilyHouse && npcs.empty(); ++map)
        for (const int code : MapInfo::GetMapEvent(map)) add(EventCode::npcOf(code));
    for (int npc = 0; npc < VeskData::kKillTaskNpcCount && !std::getenv("FIRST_HOURS_NPCS"); ++npc)
        if (VeskData::kill_task_table[npc] <= 4) add(npc);
    const std::vector<int> levels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::vector<std::string> heroes;
    for (const int level : levels) {
        become(level);
        heroes.push_back(Player::si()->toSaveString());
    }
    std::printf("%-22s", "level");
    for (const int level : levels) std::printf(" %2d", level);
    std::printf("\n");
    for (const int npc : npcs) {
        std::printf("%3d %-18s", npc, NPC::NPC_names[npc].c_str());
        for (const std::string& save : heroes) {
            Player::si()->reset();
            Player::si()->loadStr(save);
            std::printf(" %2d", winsOf(npc));
        }
        std::printf("\n");
    }
}

}  // namespace
