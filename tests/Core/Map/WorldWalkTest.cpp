// Walks the whole world with the game's own steps, hit test and doors.

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"
#include "Ext/Town/Qixiazhen.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using KTLR::Map;
using Graph = std::map<int, std::set<int>>;

constexpr int kStep = 4;

// Depth first over the doors. The start is in the result only if some way leads back to it:
// {1:{2}} from 1 gives {2}, while {1:{2}, 2:{1}} gives both, and the circle check on `pushes`
// rests on this. The graph is taken by value because operator[] adds an empty entry for a map
// without doors.
std::set<int> reachedFrom(Graph graph, int start) {
    std::set<int> reached;
    for (std::vector<int> open{start}; !open.empty();) {
        const int from = open.back();
        open.pop_back();
        for (const int to : graph[from]) {
            if (reached.insert(to).second) open.push_back(to);
        }
    }
    return reached;
}

bool emptiesBackStack(int id) {
    return std::ranges::count(VeskData::fly_dest_map, id) > 0;
}

class WorldWalk : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The bars have to be lifted before the first door is tried, since explore() goes through
        // a map only once and would not come back to one that had been closed.
        liftEveryBar();
        // The start, and the places where code sets the hero down.
        for (const int id :
             {MapId::kPeaceTown, MapId::kForgeValley, MapId::kVillaStreet, MapId::kHeroIsland, MapId::kUnderworldGate,
              MapId::kDesert, MapId::kStarMine, MapId::kBlackRuins, MapId::kGoldenDragonPort}) {
            // Arriving by way of Peace Town makes it the place the back door should lead to, which
            // is the parent handed to explore(). A start that was already walked through is passed
            // over there.
            map.arriveAt(MapId::kPeaceTown);
            map.arriveAt(id);
            explore(MapId::kPeaceTown);
        }
        for (const int boss : {0, 1}) followIntelligence(boss);
    }

    void liftEveryBar() {
        for (int item = ItemId::kAzureDragonMap; item <= ItemId::kWhiteTigerMap; ++item) hero.GainOneItem(item);
        for (const int item : {ItemId::kBeastToken, ItemId::kMaoshanToken, ItemId::kChurchKey, ItemId::kDungeonKey,
                               ItemId::kArmouryKey}) {
            hero.GainOneItem(item);
        }
        hero.played_time = 3 * Player::kMinutesPerYear;
        hero.lasting_tasks[Lasting::kTollGateOpen] = 1;
        hero.ud[Ud::kStrongholdProgress] = 0x3F;
        hero.ud[Ud::kButlerSteps] = hero.ud[Ud::kPurchaseRequest] = hero.ud[Ud::kSwornSibling] = 1;
        hero.ud[Ud::kUnderworldStage] = 11;
        hero.ud[Ud::kGhostHunt] = 1;
        hero.ud[Ud::kEldersBeaten] = 0x1F;
        hero.ud[Ud::kPuzzleDigits] = 123456;
    }

    /// A boss is reached through a door that exists only on the visit that his sect's intelligence brings about.
    void followIntelligence(int boss) {
        // Counts the bosses before this one: 0 for the first, 1 for the second, whose intelligence
        // and arena ids follow the first's.
        hero.ud[Ud::kBossesBeaten] = boss;
        Qixiazhen::Boss_use_package(hero.indexWithGainOneItem(ItemId::kBaguaIntelligence + boss, 0));
        run(platform::format("wait 6\nis map %d\nenter %d", MapId::kArenaApproach, MapId::kFirstArena + boss));
        explore(MapId::kArenaApproach);
    }

    Map::Place here() const { return {map.mapId, map.scroll, map.playerX, Posture::kFacingIn}; }

    /// Walks the current map from end to end and returns a place before each element that has a code.
    std::map<int, Map::Place> sweep() {
        std::map<int, Map::Place> places;
        map.npcDead.fill(1);
        map.SetPlayerLocation(0, Posture::kWalkingRight);
        map.DrawMap(0);
        // No position is -1, so the first pass is sure to run. After that the walk ends when a
        // step leaves scroll plus screen position unchanged, at the right end or wherever the hero
        // is stopped.
        for (int x = -1; x != map.scroll + map.playerX; map.DirRight(kStep)) {
            x = map.scroll + map.playerX;
            // A later hit overwrites an earlier one, so the place kept is the last from which the
            // element was reached.
            if (const int position = map.get_event_index(); position >= 0) places[position] = here();
            // Hotspots are asked for only where no element is in front; where one is, -1 goes in
            // instead.
            hotspots.insert(map.get_event_index() < 0 ? map.get_expand_event() : -1);
        }
        // Both have to be at their limit: a hero stopped halfway ends the loop too but has not
        // crossed the map.
        if (map.playerX == Map::kMaxPlayerX && map.scroll == map.maxScroll()) crossed.insert(map.mapId);
        for (int position = 0; position < map.slotCount(); ++position) {
            const int code = map.events[position];
            if (code == EventCode::kNothing || code == EventCode::kRoom) {
                places.erase(position);
            } else {
                EXPECT_TRUE(places.contains(position)) << "map " << map.mapId << " position " << position;
                // A guard is filed under the character he is, so the second test finds him by
                // plain NPC number.
                codes.insert(EventCode::isGuard(code) ? EventCode::npcOf(code) : code);
            }
        }
        return places;
    }

    /// Tries every door of the current map, which was entered from `parent`, and of those behind them.
    void explore(int parent) {
        const int id = map.mapId;
        // A map is explored once, which ends the recursion; `parent` is therefore the map of the
        // first entrance.
        if (!visited.insert(id).second) return;
        const std::vector<Map::Place> stack = map.backStack;
        // Puts the hero back on this map with the back stack he entered it with. Needed before
        // every door, as the one before has led him elsewhere.
        const auto standAt = [&](const Map::Place& place) {
            map.LoadMap(id, false);
            map.backStack = stack;
            map.SetPlayerLocation(place.playerX, place.posture);
            map.DrawMap(place.scroll);
        };
        const std::map<int, Map::Place> places = sweep();
        const std::vector<int> row = map.events;
        for (const auto& [position, place] : places) {
            const int code = row[position];
            // Of the codes that are not negative only the way back and Li Gui are tried, since
            // they too must lead to another map.
            if (code >= 0 && code != EventCode::kBack && code != NpcId::kLiGui) continue;
            standAt(place);
            // The wandering ghost shifts a corridor by his own width whenever it is loaded.
            if (code < 0 && map.events != row) run("door " + std::to_string(Map::doorTarget(code)));
            map.DirUp();
            EXPECT_NE(map.mapId, id) << "map " << id << " position " << position;
            doors[id].insert(map.mapId);
            if (code == EventCode::kBack) {
                EXPECT_EQ(map.mapId, parent) << "the way back from " << id;
            } else if (map.backStack.size() > stack.size() && !emptiesBackStack(map.mapId)) {
                pushes[id].insert(map.mapId);
            }
            // The hero now stands behind the door, so this map is the parent of the next.
            explore(id);
        }
        // A row that begins with the room code is also left by going down at the door, which no
        // element of the sweep stands for.
        if (row[0] != EventCode::kRoom) return;
        standAt({id, 0, Map::DOOR_X, Posture::kFacingOut});
        map.DirDown();
        EXPECT_EQ(map.mapId, parent) << "the way out of " << id;
        doors[id].insert(map.mapId);
    }

    Map& map = *Map::si();
    Player& hero = *Player::si();
    std::set<int> visited, crossed, codes, hotspots;
    Graph doors;
    Graph pushes;  ///< The doors that lengthen the back stack.
};

TEST_F(WorldWalk, EveryMapCanBeReachedCrossedAndLeft) {
    for (int id = 0; id < MapId::kCount; ++id) {
        SCOPED_TRACE(id);
        const bool unused = id == MapId::kUnused1 || id == MapId::kUnused2;
        ASSERT_EQ(visited.contains(id), !unused);
        if (unused) continue;
        // No chain of doors may lead from these ids to Peace Town, and one must from every other
        // map in use. The range needs the ids to be in order.
        const bool underworld = id >= MapId::kUnderworldGate && id <= MapId::kTenthCourt;
        EXPECT_EQ(reachedFrom(doors, id).contains(MapId::kPeaceTown), !underworld);
        EXPECT_TRUE(crossed.contains(id) || id == MapId::kIslandPier);
        // A map reached from itself means a circle of doors that each lengthen the stack.
        EXPECT_FALSE(reachedFrom(pushes, id).contains(id)) << "walking round in circles fills the back stack";
        for (const int element : MapInfo::GetMapElem(id)) {
            // An element counts as missing when it loads as the same image as -1 does.
            EXPECT_TRUE(element < 0 || Res::loadimage(element) != Res::loadimage(-1)) << "no image " << element;
        }
    }
    const std::set<int> onFoot = reachedFrom(doors, MapId::kSevenHeroesTown);
    for (int region = 0; region <= RegionId::kTangCastle; ++region) {
        EXPECT_TRUE(onFoot.contains(VeskData::fly_dest_map[region])) << VeskData::map_name[region];
    }
    EXPECT_TRUE(reachedFrom(doors, MapId::kPeaceTown).contains(MapId::kSevenHeroesTown));
}

TEST_F(WorldWalk, EveryCharacterAndEventCanBeFaced) {
    const std::set<int> placedByCode{
        NpcId::kVillain,     NpcId::kBaiBaoshan,   NpcId::kDuanHeisha, NpcId::kWuZilang,    NpcId::kJinShanzhao,
        NpcId::kBlackReaper, NpcId::kWhiteReaper,  NpcId::kSwiftGhost, NpcId::kGhostMother, NpcId::kPaintedSkin,
        NpcId::kTangJian,    NpcId::kMountainKing, NpcId::kWellGhost,  NpcId::kContender};
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        EXPECT_TRUE(codes.contains(npc) || placedByCode.contains(npc)) << NPC::NPC_names[npc];
    }
    for (int event = 0; event < MapEvent::kCount; ++event) {
        // kVillaBag itself has to be found on a map; only the ones after it are excused.
        const bool earned = event == MapEvent::kSpouse ||
                            (event > MapEvent::kVillaBag && event <= MapEvent::kVillaLast) ||
                            (event >= MapEvent::kStudentFirst && event <= MapEvent::kStudentLast);
        EXPECT_TRUE(codes.contains(EventCode::event(event)) || earned) << "event " << event;
    }
    EXPECT_EQ(hotspots, (std::set{-1, Hotspot::kTournamentBoard, Hotspot::kInnJar}));
}

}  // namespace
