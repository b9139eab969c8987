/*
 * Pits three prepared heroes against each opponent not excluded by id, and compares who fell with
 * what each hero's lists claim. Each fight starts from the same saved hero and a seed of its own,
 * and is driven frame by frame with auto attack and confirm presses until the battle and its
 * dialogs are gone. A last test sends the auto attack key while keys are paused.
 */
#include "Core/Combat/DuelTest.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Map/Map.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"

namespace {

// An opponent in neither list need only be fought to a clean end.
struct Hero {
    const char* name;
    const char* script;
    std::vector<int> beats;
    std::vector<int> losesTo;
};

// GoogleTest builds each instance's name from this output, so names must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Hero& hero, std::ostream* out) {
    *out << hero.name;
}

const Hero kHeroes[] = {
    {"Weak", "", {NpcId::kUrchin}, {NpcId::kSoldier, NpcId::kAzureDragonLord}},
    {"Middling",
     "teach BasicForce 120\nteach BasicFist 120\nteach BasicLight 120\nteach BasicParry 120\nteach TaijiFist "
     "120\nteach TaijiForce 120\nteach ConfluenceStep 120\n"
     "select TaijiFist\nselect TaijiForce\nselect ConfluenceStep\nselect TaijiFist 4\nset exp 200000\nset fp_level "
     "1500\nset fp 1500\nset fp_plus 60",
     {NpcId::kSoldier},
     {NpcId::kGrandChief}},
    {"Top",
     "teach BasicForce 500\nteach BasicSword 500\nteach BasicLight 500\nteach BasicParry 500\nteach SnowStep "
     "500\nteach SnowForce 500\nteach SnowSword 500\n"
     "select SnowStep\nselect SnowForce\nselect SnowSword\nselect SnowSword 4\ngive EmeraldSword\nwear EmeraldSword\n"
     "set exp 15000000\nset fp_level 30000\nset fp 30000\nset fp_plus 375\nset defense 300\nset sunder 100",
     {NpcId::kSoldier, NpcId::kGrandChief, NpcId::kBaiRuide},
     {}},
};

class AutoFights : public DuelTest, public ::testing::WithParamInterface<Hero> {
protected:
    /// The dungeon bosses and the well ghost cannot be felled; their fights are ended by the clock.
    static bool endsByTheClock(int npc) {
        // The range relies on the order of the ids: one added between its two ends is left out
        // too.
        return (npc >= NpcId::kWellGhost && npc <= NpcId::kBlackRockMonster) || npc == NpcId::kContender;
    }

    static void checkNarration() {
        // These match as substrings, so a single capital N anywhere in the narration fails.
        for (const char* token : {"SB", "SP", "KT", "ST", "N", "~", "none", "越界"}) {
            ASSERT_EQ(told().find(token), std::string::npos) << told();
        }
    }

    /// Answers whether the opponent fell.
    bool fightToTheEnd(int npc) {
        constexpr int kMostLines = 20000;
        // Taken before the battle starts, so that listeners it adds count as extra and keep the
        // loop going until they close.
        const int depth = LREventListener::depth();
        Battle::start(npc, 0);
        for (int lines = 0; Battle::sBattle || !LREventListener::isEnabled() || LREventListener::depth() > depth;
             ++lines) {
            if (lines == kMostLines) {
                ADD_FAILURE() << "the fight does not end";
                return false;
            }
            if (uibattle::curShowMainMenu) {
                battle().beginAutoAttack();
            } else if (LREventListener::isEnabled()) {
                LREventListener::KeyTirgger(Key::kConfirm);
            }
            // The key press may have ended the battle, and told() dereferences it.
            if (Battle::sBattle) checkNarration();
            RunLoop::RunEngineClock(2);
        }
        // The loop also ends at a smaller depth, which would mean a listener too many was removed.
        EXPECT_EQ(LREventListener::depth(), depth);
        return KTLR::Map::si()->isNpcDead(npc);
    }
};

TEST_P(AutoFights, AgainstEverybodyEndCleanlyAndFollowThePowerCurve) {
    Magic::MAGIC_ENABLE.fill(true);
    run(GetParam().script);
    Player& hero = *Player::si();
    hero.hp = hero.hp_max = hero.hp_full = hero.GetHPMax();
    const std::string save = hero.toSaveString();

    std::vector<bool> beaten(NPC::kCount);
    // Opponents skipped or not reached after a failure stay false in the results.
    for (int npc = 0; npc < NPC::kCount && !HasFailure(); ++npc) {
        if (endsByTheClock(npc)) continue;
        SCOPED_TRACE(npc);
        hero.reset();
        hero.loadStr(save);
        // Seeding by opponent keeps a fight's rolls independent of the fights before it.
        platform::seedRandom(npc);
        beaten[npc] = fightToTheEnd(npc);
    }
    for (const int npc : GetParam().beats) EXPECT_TRUE(beaten[npc]) << NPC::NPC_names[npc];
    for (const int npc : GetParam().losesTo) EXPECT_FALSE(beaten[npc]) << NPC::NPC_names[npc];
}

INSTANTIATE_TEST_SUITE_P(, AutoFights, ::testing::ValuesIn(kHeroes), ::testing::PrintToStringParamName());

using AutoAttack = DuelTest;

TEST_F(AutoAttack, DoesNotStartWhileAScreenHasPausedTheKeys) {
    run("fight Urchin\nturn");
    UI::PauseKeys(0.5F);
    run("key fly\nwait 0.4\nis keys 1\nis responders 2\nkey fly\nexpect 取消自动");
}

}  // namespace
