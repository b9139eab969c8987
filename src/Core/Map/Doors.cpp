// The up and down keys.

#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"

namespace KTLR {
namespace {

// Only these two doors can be locked, and carrying one of the right key opens either; the key is
// not used up here.
bool isLocked(int code) {
    const auto lacks = [](int key) { return Player::si()->ExistItem(key, 1) < 0; };
    return (code == EventCode::door(MapId::kChurch) && lacks(ItemId::kChurchKey)) ||
           (code == EventCode::door(MapId::kDungeon) && lacks(ItemId::kDungeonKey));
}

/// Two rooms a little wider than the screen open centred.
int scrollOnEntry(int map) {
    constexpr int kFamilyHouseScroll = 8;
    constexpr int kTournamentHallScroll = 10;
    if (map == MapId::kFamilyHouse) return kFamilyHouseScroll;
    return map == MapId::kTournamentHall ? kTournamentHallScroll : 0;
}

}  // namespace

// Door codes are negative and fall into bands. Above kRightEndBase, -5 leads to map 5; below it,
// kRightEndBase - 5 leads to map 5 as well, but to its right end. From kReturnPointBase down, the
// distance is an index into the return points. kDoorToStart is tested first so that no band claims
// it.
int Map::doorTarget(int code) {
    if (code >= 0) return -1;
    if (code == EventCode::kDoorToStart) return MapId::kPeaceTown;
    if (code > EventCode::kRightEndBase) return -code;
    if (code > EventCode::kReturnPointBase) return EventCode::kRightEndBase - code;
    const int k = EventCode::kReturnPointBase - code;
    return k < std::ssize(VeskData::back_map_stack) ? VeskData::back_map_stack[k].map : -1;
}

// Locks and the region's veto come before any travel. The special codes must be tested before the
// general door branch, which would accept them as negative numbers too.
void Map::DirUp() {
    const int index = get_event_index();
    if (index < 0) return;
    const int code = events[index];
    if (isLocked(code) || !points::maps::hooks.mayUseEvent(code)) return;

    if (code == EventCode::kBack) {
        ReturnUpLevelMap();
    } else if (code == EventCode::kDoorToStart) {
        arriveAt(MapId::kPeaceTown);
    } else if (code <= EventCode::kReturnPointBase) {
        // Passes the code itself to `LoadMap` rather than a map number, and does not ask
        // `mayEnterMap`.
        LoadMap(code, true);
    } else if (code < 0 && points::maps::hooks.mayEnterMap(doorTarget(code))) {
        enterByDoor(doorTarget(code), code <= EventCode::kRightEndBase);
    }
}

// The map is loaded first because `maxScroll` and `indoor` must describe the new map, not the one
// being left.
void Map::enterByDoor(int id, bool atRightEnd) {
    LoadMap(id, true);
    Place place = atRightEnd ? Place{id, maxScroll(), kMaxPlayerX, Posture::kWalkingLeft}
                             : Place{id, scrollOnEntry(id), 0, Posture::kWalkingRight};
    // Indoors the end of the strip no longer matters: the hero stands in the middle of the
    // doorway, facing in.
    if (indoor) {
        place.playerX = DOOR_X + (DOOR_W - playerWidth) / 2;
        place.posture = Posture::kFacingIn;
    }
    standAt(place);
}

// The doorway is widened by half the hero's width on both sides, so he can leave while partly
// beside it.
void Map::DirDown() {
    const int pastPost = playerX - DOOR_X;
    if (indoor && pastPost > -playerWidth / 2 && pastPost < DOOR_W + playerWidth / 2) ReturnUpLevelMap();
}

}  // namespace KTLR
