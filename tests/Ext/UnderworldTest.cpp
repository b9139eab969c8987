/*
 * Checks the underworld's corridors, ghosts and judges by setting the stage and hunt slots,
 * entering maps and reading their event lists. Rolls are fixed before the step that depends on
 * them, and the state must be set before a map is entered, since arriving reads it.
 */
#include <algorithm>

#include "Core/Combat/DuelTest.h"
#include "Core/Map/Map.h"
#include "Ext/Underworld/YwdExt.h"

namespace {

using Underworld = DuelTest;

bool leadsTo(int map) {
    return std::ranges::count(KTLR::Map::si()->events, EventCode::door(map)) > 0;
}

TEST_F(Underworld, ACorridorEndsAtTheCourtOfTheNextJudge) {
    // Three stages share one corridor, and the stage picks the court: in corridor 142, stage 2
    // opens 144 while 145 stays shut.
    const struct {
        int stage, corridor, open, shut;
    } cases[] = {{1, 142, 143, 144}, {2, 142, 144, 145}, {3, 142, 145, 146}, {4, 146, 147, 148}, {5, 146, 148, 149},
                 {6, 146, 149, 150}, {7, 150, 151, 152}, {8, 150, 152, 153}, {9, 150, 153, 154}};
    for (const auto& test : cases) {
        Player::si()->ud[Ud::kUnderworldStage] = test.stage;
        KTLR::Map::si()->arriveAt(test.corridor);
        EXPECT_TRUE(leadsTo(test.open)) << test.stage;
        EXPECT_FALSE(leadsTo(test.shut)) << test.stage;
    }
}

TEST_F(Underworld, TheSwiftGhostComesOnceAndDoesNotCostTheCorridorItsDoor) {
    run("set ud[153] 1\nset ud[156] 1");
    fixRolls(kLucky);
    KTLR::Map& map = *KTLR::Map::si();
    map.arriveAt(MapId::kFirstCorridor);
    YwdExt::ProcessMap(map.mapId, true);
    EXPECT_EQ(std::ranges::count(map.events, NpcId::kSwiftGhost), 1);
    EXPECT_TRUE(leadsTo(MapId::kFirstCourt));
}

TEST_F(Underworld, AJudgesInnerForceIsLearnedByStrikingItOut) {
    run("fight KingQinguang");
    fixRolls(32);
    ASSERT_TRUE(YwdExt::doMagicIfTaskGetSkill66(Battle::kOpponent, NpcId::kKingQinguang));
    run("win\nkey confirm\nwait 0.3\nexpect 获得武功 九转魔罗章Lv.1\nis skill[DemonForce] 1");
}

TEST_F(Underworld, TheHuntsRewardWaitsForAFreeSkillSlot) {
    Player::si()->skill_gezi = 0;
    // With no free slot, ud[156] must keep its 127, or the reward would be lost.
    run("set ud[156] 127\nmeet InquiryJudge\nkey confirm 2\nexpect 幸亏大侠\nkey confirm 2\nreject 获得武功\nis "
        "ud[156] 127");
}

TEST_F(Underworld, DyingToTheMothersChildEndsTheBattle) {
    run("set hp_full 999999\nset hp_max 999999\nset hp 999999\nfight GhostMother\nfinish\nwait 3\nexpect 小鬼\nlose");
    // The keys come back by themselves, and a single responder shows that no layer was left
    // behind.
    run("is battle 0\nis keys 0\nwait 20\nis keys 1\nis responders 1");
}

}  // namespace
