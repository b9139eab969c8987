// Holds the NPCs' numbers against the hero whom the rules of training allow at each level; see docs/content.md.
#include <cstdlib>
#include <vector>

#include "Core/Combat/Battle.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

class BalanceTest : public HeroTest {
protected:
    /// A swordsman of the snow sect with every art at `level`, meditated to his limit. He begins with what the town's
    /// shops sell; a veteran has a fine sword, the militia's suit and the force that the altars give.
    void train(int level) {
        using namespace SkillId;
        Player& hero = *Player::si();
        hero.reset();
        for (const int skill : {kBasicForce, kBasicFist, kBasicSword, kBasicLight, kBasicParry})
            run(platform::format("teach %d %d", skill, level));
        for (const int skill : {kSnowForce, kSnowStep, kSnowSword})
            run(platform::format("teach %d %d\nselect %d", skill, level, skill));
        hero.SelectSkill(kSnowSword, Selected::kParry);
        const bool veteran = level >= 110;
        const auto wear = [this](int item) { run(platform::format("wear %d", item)); };
        wear(veteran ? ItemId::kEmeraldSword : ItemId::kRapier);
        if (!veteran) wear(ItemId::kFineClothRobe);
        for (int piece = 0; veteran && piece < 5; ++piece) wear(ItemId::kMilitiaSuitHead + piece);
        hero.exp = 2 * level * level * level / 5;
        hero.fp = hero.fp_level = 15 * level + static_cast<int>(hero.exp / 1000) + (veteran ? 750 : 0);
        hero.fp_plus = 3 * level / 4;
        hero.hp = hero.hp_max = hero.hp_full = hero.GetHPMax();
    }

    /// Plain blows in turn, the hero drawing breath before each of his.
    static bool beats(int npc) {
        const auto battle = Battle::NewIfNeedDeleteBattle(npc, 0, false, 1);
        battle->CopyData();
        const auto stands = [&](int side) { return battle->getHp(side) > 0; };
        battle->actingSide = battle->CalcAct() ? Battle::kHero : Battle::kOpponent;
        while (stands(Battle::kHero) && stands(Battle::kOpponent)) {
            if (battle->actingSide == Battle::kHero) battle->Breath();
            battle->initStepHp();
            battle->PhyAttack();
            battle->actingSide = Battle::other(battle->actingSide);
        }
        return stands(Battle::kHero);
    }

    static int percentWon(const std::vector<int>& opponents) {
        constexpr int kDuels = 200;
        int won = 0;
        for (int duel = 0; duel < kDuels; ++duel) won += beats(opponents[duel % opponents.size()]) ? 1 : 0;
        Battle::DeleteBattle();
        return 100 * won / kDuels;
    }

    /// The strongest whom a kill quest can name at a level.
    static std::vector<int> hardestTargets(int level) {
        std::vector<int> targets;
        for (int npc = 0; npc < VeskData::kKillTaskNpcCount; ++npc)
            if (std::abs(VeskData::kill_task_table[npc] - level / 5) <= 1) targets.push_back(npc);
        return targets;
    }
};

TEST_F(BalanceTest, AHeroWhoKeepsUpHisTrainingMeetsNoWallAndNoWalkover) {
    // With his special moves, which these duels leave out, he does a good deal better.
    constexpr int kFairOdds = 30;
    constexpr int kPoorOdds = 15;
    for (const int level : {10, 25, 45, 65, 85, 125}) {
        train(level);
        EXPECT_GE(percentWon(hardestTargets(level)), kFairOdds) << "kill quests at level " << level;
    }

    struct Gate {
        int npc, tooEarly, inTime;
    };
    constexpr Gate kGates[] = {
        {NpcId::kLiGui, 25, 60},       {NpcId::kAzureDragonLord, 35, 70},  {NpcId::kGrandChief, 80, 180},
        {NpcId::kBaiRuide, 90, 180},   {NpcId::kWangWeiyang, 120, 320},    {NpcId::kKingQinguang, 90, 180},
        {NpcId::kGhostKing, 170, 300}, {NpcId::kZhangZhaozhong, 140, 300},
    };
    for (const auto& [npc, tooEarly, inTime] : kGates) {
        train(tooEarly);
        EXPECT_LE(percentWon({npc}), kPoorOdds) << NPC::NPC_names[npc];
        train(inTime);
        EXPECT_GE(percentWon({npc}), kFairOdds) << NPC::NPC_names[npc];
    }
}

}  // namespace
