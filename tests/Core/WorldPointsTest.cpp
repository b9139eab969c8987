/*
 * Checks that opening the game connects the world's core with the regions and the community built
 * on top of it. The first test asks a list of hooks whether they are filled; the second looks up
 * ids in the handler tables for map events, arcade games, hotspots, map loading, item uses and
 * boss moves. Both read global tables and therefore look only after the script has brought the
 * hero into the game. No handler is called, so a wrong one under the right id would pass here.
 */
#include <string>
#include <utility>
#include <vector>

#include "Core/Combat/FightPoints.h"
#include "Core/Map/MapIds.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Player/HeroPoints.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NpcPoints.h"
#include "support/GameTest.h"

namespace {

using WorldPointsTest = GameTest;

// A hook that no floor fills falls back to the world's answer without a sound, so the game would quietly lose a
// region's rule; every one of them must be filled once the game is open.
TEST_F(WorldPointsTest, EveryHookIsFilledOnceTheGameIsOpen) {
    // This has to come before the list below, because filled() is evaluated while the list is
    // built and not when it is checked.
    run("hero");
    // These are references to the global hook sets, not copies, and serve to keep the list
    // readable.
    const auto& map = points::maps::hooks;
    const auto& regions = points::fights::regions;
    const auto& community = points::fights::community;
    // Two sets are called community, one for fights and one for the hero; the latter goes by
    // record here and in the failure messages.
    const auto& record = points::hero::community;
    // C++ offers no plain way to walk the members of a struct, so the hooks are written out by
    // hand. A hook that is added elsewhere is not covered until it gets a line here, and the text
    // beside it is what a failure prints.
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"map.mayUseEvent", map.mayUseEvent.filled()},
        {"map.mayEnterMap", map.mayEnterMap.filled()},
        {"map.patrolStops", map.patrolStops.filled()},
        {"map.tollStops", map.tollStops.filled()},
        {"map.npcShown", map.npcShown.filled()},
        {"map.meetingTaken", map.meetingTaken.filled()},
        {"map.keptInRoom", map.keptInRoom.filled()},
        {"map.reapersCome", map.reapersCome.filled()},
        {"map.communityOpen", map.communityOpen.filled()},
        {"map.reservedSlot", map.reservedSlot.filled()},
        {"map.regionShapes", map.regionShapes.filled()},
        {"map.communityShapes", map.communityShapes.filled()},
        {"map.firstDrawn", map.firstDrawn.filled()},
        {"map.escorting", map.escorting.filled()},
        {"map.drawMark", map.drawMark.filled()},
        {"regions.arranged", regions.arranged.filled()},
        {"regions.settleArranged", regions.settleArranged.filled()},
        {"regions.generatedName", regions.generatedName.filled()},
        {"regions.harmless", regions.harmless.filled()},
        {"regions.claimsKill", regions.claimsKill.filled()},
        {"regions.won", regions.won.filled()},
        {"regions.enterUnderworld", regions.enterUnderworld.filled()},
        {"regions.opponentTurn", regions.opponentTurn.filled()},
        {"regions.brushStroke", regions.brushStroke.filled()},
        {"regions.cardHeld", regions.cardHeld.filled()},
        {"community.challengeEnded", community.challengeEnded.filled()},
        {"community.claimsKill", community.claimsKill.filled()},
        {"community.leaderDrop", community.leaderDrop.filled()},
        {"community.fightersCopied", community.fightersCopied.filled()},
        {"community.mayFlee", community.mayFlee.filled()},
        {"community.opponentBreathes", community.opponentBreathes.filled()},
        {"community.roundsRunOut", community.roundsRunOut.filled()},
        {"community.serviceReachable", community.serviceReachable.filled()},
        {"record.parameter", record.parameter.filled()},
        {"record.serviceAddress", record.serviceAddress.filled()},
        {"record.keepConfiguration", record.keepConfiguration.filled()},
        {"record.gameCode", record.gameCode.filled()},
        {"landscapeLayout", points::hero::landscapeLayout.filled()},
        {"leaderStrength", points::people::leaderStrength.filled()},
    };
    // EXPECT carries on after a failure, so one run names all listed hooks that are empty.
    for (const auto& [name, filled] : hooks) EXPECT_TRUE(filled) << name;
}

// Each object of the scenery that the world leaves to a floor has its handler, and none of the world's own has one.
TEST_F(WorldPointsTest, TheRegionsAndTheCommunityAnswerForTheirObjectsOnly) {
    run("hero");
    using namespace MapEvent;
    // Of the students and of the floor marks two ids apiece stand in for their group; an id
    // between them is not looked up.
    const std::vector<int> handedOver = {kTournamentRing, kRaceTrack,    kEldersBook, kMailbox,
                                         kRewardVideo,    kOnlineDuel,   kVillaBag,   kVillaBed,
                                         kStudentFirst,   kStudentLast,  kYouthWell,  kMirrorPlatform,
                                         kDesertRanking,  kRuinsRanking, kFloorMark1, kFloorMark6};
    for (const int event : handedOver) EXPECT_TRUE(points::maps::events.contains(event)) << event;
    // The opposite check: a handler found under one of these ids would mean that a floor has
    // claimed an object the world handles itself.
    for (const int event : {kRegionName, kGameHall, kHangingTree, kCommunityBoard, kFirewoodTree, kMeditationSpot})
        EXPECT_FALSE(points::maps::events.contains(event)) << event;

    // Arcade games are filed under the id of a skill, not under that of a map event.
    EXPECT_TRUE(points::maps::arcadeGames.contains(SkillId::kBasicLight));
    EXPECT_TRUE(points::maps::arcadeGames.contains(SkillId::kBasicParry));
    EXPECT_TRUE(points::maps::hotspots.contains(Hotspot::kInnJar));
    for (const int map : {MapId::kPeaceTown, MapId::kTangPuzzleRoom, MapId::kTangEldersHall})
        EXPECT_TRUE(points::maps::loading.contains(map)) << map;
    using points::hero::SpecialUse;
    // A scoped enum has no stream output of its own, hence the cast for the failure message.
    for (const auto use : {SpecialUse::kCardAlbum, SpecialUse::kBossClue, SpecialUse::kSoup, SpecialUse::kCardPack})
        EXPECT_TRUE(points::hero::itemUses.contains(use)) << static_cast<int>(use);
    EXPECT_TRUE(points::fights::bossMoves.contains(NpcId::kGoldenDragonChief));
}

}  // namespace
