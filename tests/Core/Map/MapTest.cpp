/*
 * Walks a hero through streets, rooms and boss maps and checks where he stops, which door he comes
 * out of and who is met there. Tests reach a map by a direct call or a script command, then move
 * him with the same direction handlers or keys, and read the result from the scroll, his position
 * and the event codes of the slots. The map and the hero are single shared objects, so a change
 * made in one step, such as a dead guard or an item gained, still holds in the next.
 */
#include "Core/Map/Map.h"

#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Ext/Castle/Tangmen.h"
#include "support/GameTest.h"

namespace {

using KTLR::Map;

class MapTest : public HeroTest {
protected:
    // Places the hero first and then draws the street at the given scroll, so a case can start
    // from any spot.
    void standAt(int scroll, int x) {
        map.SetPlayerLocation(x, Posture::kFacingIn);
        map.DrawMap(scroll);
    }
    /// The code that the hero ends up before when he walks right for as long as he can.
    int walkRight() {
        // Far more steps than are expected to be needed. Once he is blocked the remaining calls
        // leave him where he is.
        for (int step = 0; step < 400; ++step) map.DirRight(4);
        return map.eventAt(map.get_event_index());
    }

    Map& map = *Map::si();
    Player& hero = *Player::si();
};

TEST_F(MapTest, AStepMovesTheHeroOrScrollsTheStreet) {
    const int end = map.maxScroll();
    // A normal step is 4 and stops at a boundary: from 110 the hero reaches 112, and from there
    // the street scrolls instead. One short of the end it scrolls by 1, and after that he walks
    // on, up to 144. Without food he gets 3, and without food and water 2.
    const struct {
        const char* key;
        int food, water, scroll, x, newScroll, newX;
    } cases[] = {
        {"right", 9, 9, 0, 110, 0, 112}, {"right", 9, 9, 0, 112, 4, 112},     {"right", 9, 9, end - 1, 112, end, 112},
        {"right", 0, 9, 0, 0, 0, 3},     {"right", 9, 9, end, 142, end, 144}, {"right", 0, 0, 0, 0, 0, 2},
        {"left", 9, 9, 8, 34, 8, 32},    {"left", 9, 9, 8, 32, 4, 32},        {"left", 9, 9, 0, 2, 0, 0},
    };
    for (const auto& step : cases) {
        hero.food = step.food;
        hero.water = step.water;
        standAt(step.scroll, step.x);
        run(std::string("key ") + step.key);
        EXPECT_EQ(std::pair(map.scroll, map.playerX), std::pair(step.newScroll, step.newX))
            << step.key << " from " << step.scroll << " + " << step.x;
    }
}

TEST_F(MapTest, EachAltarOpensToItsOwnMapAndEndsAtItsLord) {
    // Listed by altar, in the same order as the boss map tables and the map items that follow
    // kAzureDragonMap.
    const int lords[] = {148, 155, 150, 154, 151, 153, 152, 149};
    for (int altar = 0; altar < std::ssize(lords); ++altar) {
        SCOPED_TRACE(VeskData::boss_map_name[altar]);
        map.arriveAt(VeskData::boss_map_id[altar]);
        const int gatekeeper = walkRight();
        ASSERT_TRUE(EventCode::isGuard(gatekeeper));
        Map::SetNPCDead(EventCode::npcOf(gatekeeper), 1);
        // Killing the gatekeeper is not enough: the hero still stops at him until he holds the map
        // item gained next.
        EXPECT_EQ(walkRight(), gatekeeper);

        hero.GainOneItem(ItemId::kAzureDragonMap + altar);
        for (int guard = walkRight(); EventCode::isGuard(guard); guard = walkRight()) {
            // A guard who blocks the way although he is dead would keep this loop running forever.
            ASSERT_FALSE(map.isNpcDead(EventCode::npcOf(guard)));
            Map::SetNPCDead(EventCode::npcOf(guard), 1);
        }
        driver.settle();
        EXPECT_TRUE(driver.sees(NPC::NPC_names[lords[altar]]));
    }
}

TEST_F(MapTest, TheOldMasterStepsOutAfterEightSecondsOfMeditation) {
    constexpr int kBesideTheStone = 26;
    map.arriveAt(MapId::kTangCorridor);
    // The two times lie on either side of eight seconds. The case without the master comes first,
    // as both use the same map.
    for (const auto& [seconds, appears] : {std::pair{7.5, false}, {8.5, true}}) {
        SCOPED_TRACE(seconds);
        // Moves the start of the meditation into the past, so the test need not wait.
        Tangmen::beginFPTime = SafeStore::timeOfNow() - seconds;
        Tangmen::addRecoverStep();
        EXPECT_EQ(map.eventAt(kBesideTheStone) == NpcId::kTangJian, appears);
    }
}

TEST_F(MapTest, TwoLeadersAreReachedOnlyWithTheirSectsToken) {
    struct Case {
        int map, keeper, token;
    };
    for (const Case& c : {Case{MapId::kBeastTrail, NpcId::kCrocodileGod, ItemId::kBeastToken},
                          {MapId::kThreeLordsHall, NpcId::kMasterLiusun, ItemId::kMaoshanToken}}) {
        map.enterByDoor(c.map, false);
        EXPECT_EQ(walkRight(), EventCode::guard(c.keeper));
        hero.GainOneItem(c.token);
        walkRight();
        // With the token he gets past the keeper to the right edge.
        EXPECT_EQ(map.playerX, Map::kMaxPlayerX);
    }
}

TEST_F(MapTest, ADockHandBarsTheWayWhileHeLives) {
    map.arriveAt(MapId::kGoldenDragonPort);
    EXPECT_EQ(walkRight(), NpcId::kDockMinion1);
    // Only the first is removed, so the second must stop the hero in turn.
    map.setNpcAlive(NpcId::kDockMinion1, false);
    EXPECT_EQ(walkRight(), NpcId::kDockMinion2);
}

TEST_F(MapTest, ARoomIsLeftAtItsDoorOnly) {
    // The door spans 64 to 99, both included, and the neighbours on each side must keep him in.
    for (const auto& [x, leaves] : {std::pair{63, false}, {100, false}, {64, true}, {99, true}}) {
        // The town is visited first so that the room has a place to lead back to, and again for
        // each case because leaving changes the map.
        run("goto peace_town\ngoto tofu_shop");
        standAt(0, x);
        map.DirDown();
        EXPECT_EQ(map.mapId == MapId::kPeaceTown, leaves) << x;
    }
}

TEST_F(MapTest, LeavingARoomOfAFastTravelStreetKeepsTheWayBack) {
    run("goto south_highway\ngoto tang_castle\ngoto tang_workshop\nkey down 2\nis map tang_castle");
    // Has to stop here on failure, since the next line reads the first entry. Only the highway may
    // be left, without the castle or the workshop.
    ASSERT_EQ(map.backStack.size(), 1U);
    EXPECT_EQ(map.backStack[0].mapId, MapId::kSouthHighway);
}

TEST_F(MapTest, AReturnPointIsBeforeTheDoorThatLeadsBackAndEmptiesTheStack) {
    // Matched by position with back_map_stack: entry k is the return point for the hero who came
    // from cameFrom[k].
    const int cameFrom[] = {18, 9, 92, 119, 125, 161, 171, 168};
    for (int k = 0; k < std::ssize(cameFrom); ++k) {
        run("goto " + std::to_string(cameFrom[k]) + "\ndoor " + std::to_string(VeskData::back_map_stack[k].map));
        map.DirUp();
        EXPECT_EQ(map.scroll, VeskData::back_map_stack[k].scroll) << k;
        EXPECT_TRUE(map.backStack.empty()) << k;
        // He must stand before the door that leads to where he came from, not just at the right
        // scroll.
        EXPECT_EQ(Map::doorTarget(map.eventAt(map.get_event_index())), cameFrom[k]);
    }
}

TEST_F(MapTest, TheVillaShowsWhatTheHeroOwnsAndASpouseInAnyCostume) {
    run("goto villa_house");
    EXPECT_EQ(map.slotCount(), 11);
    // Measured while nothing is owned, as the base for the widths compared below.
    const int emptyWidth = map.totalWidth;

    hero.married = hero.puren[Puren::kBoxCapacity] = hero.puren[Puren::kJadeBed] = 1;
    for (const int sprite : {ImageId::kMaidenFront, ImageId::kFoxFront}) {
        hero.puren[Puren::kSpouseSprite] = sprite;
        // The house is entered again so that it is laid out with the new belongings and the
        // costume of this round.
        run("goto villa_house\nvisit VillaLocker\nvisit VillaBed\nvisit Spouse\nexpect 配偶");
        EXPECT_EQ(map.slotCount(), 13);
        EXPECT_EQ(map.eventAt(12), EventCode::kNothing);
        EXPECT_EQ(map.totalWidth, emptyWidth + 16 + 20);
    }
}

TEST_F(MapTest, TheVillainStandsAtTheEndOfHisMapOnly) {
    task::bad_man_mapid = MapId::kTofuShop;
    run("goto tofu_shop");
    EXPECT_EQ(map.events.back(), NpcId::kVillain);
    run("goto tavern");
    // The same slot must be empty on a map that is not his, while bad_man_mapid is unchanged.
    EXPECT_EQ(map.events.back(), EventCode::kNothing);
}

TEST_F(MapTest, TheDeadAreNeitherNamedNorMet) {
    run("meet AuntAqing\nexpect 阿庆嫂");
    map.setNpcAlive(NpcId::kAuntAqing, false);
    // Confirming where she stood must open no conversation, so the map alone still listens for
    // keys.
    run("key confirm\nreject 阿庆嫂\nis responders 1");
}

}  // namespace
