// Going from map to map: the rows, what the hero's state changes in them, and the way back.

#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"

namespace KTLR {
namespace {

// A blank takes the board's place, so the positions after it keep their numbers.
void hideCommunityBoard(Map& map) {
    constexpr int kBoard = 7;
    map.setSlot(kBoard, blankElement(1), EventCode::kNothing);
}

void closeOldTunnel(Map& map) {
    constexpr int kTunnel = 11;
    // The event is cleared only if it is still the door to the palace; anything else at this
    // position stays.
    if (map.eventAt(kTunnel) == EventCode::doorToRightEnd(MapId::kWudangPalace)) {
        map.setEvent(kTunnel, EventCode::kNothing);
    }
}

void rebuildVilla(Map& map, const Player& hero) {
    constexpr int kHouse = 6;
    // Level 1 shows the house and higher levels the tower; below 1 the row stays as it was loaded.
    const int level = hero.puren[Puren::kVillaLevel];
    if (level >= 1) map.setElement(kHouse, level == 1 ? ImageId::kVillaHouse : ImageId::kVillaTower);
}

void furnishVilla(Map& map, const Player& hero) {
    constexpr int kLocker = 1;
    constexpr int kBed = 3;
    constexpr int kSpouse = 11;
    constexpr int kSpaceBesideSpouse = 20;
    // Shortens the row to positions 0 to 11. The spouse and the space go in before the old
    // position 11, which thus stays last, where `settleReservedSlot` expects the spare one.
    map.cutRows(kSpouse + 1);
    if (hero.married >= 1 && hero.puren[Puren::kSpouseSprite] >= 1) {
        map.insertSlot(kSpouse, hero.puren[Puren::kSpouseSprite], EventCode::event(MapEvent::kSpouse));
        map.insertSlot(kSpouse + 1, blankElement(kSpaceBesideSpouse), EventCode::kNothing);
    }
    // The locker and the bed depend on their own entries, not on the marriage.
    if (hero.puren[Puren::kBoxCapacity] >= 1)
        map.setSlot(kLocker, ImageId::kLocker, EventCode::event(MapEvent::kVillaLocker));
    if (hero.puren[Puren::kJadeBed] >= 1) map.setSlot(kBed, ImageId::kJadeBed, EventCode::event(MapEvent::kVillaBed));
}

void sendContestantsHome(Map& map) {
    constexpr int kFirstPersonImage = ImageId::kSwordsman;
    constexpr int kLastPersonImage = ImageId::kPriest;
    constexpr std::pair<int, int> kStands[] = {{3, 13}, {22, 33}};
    for (const auto& [first, last] : kStands) {
        for (int position = first; position <= last; ++position) {
            const int image = map.elementAt(position);
            // Only pictures in the range of persons become stools, so whatever else stands in
            // these two stretches remains.
            if (image < kFirstPersonImage || image > kLastPersonImage) continue;
            map.setSlot(position, ImageId::kStool, EventCode::kNothing);
        }
    }
}

void patch(Map& map) {
    Player& hero = *Player::si();
    // The registered handler runs before the built-in changes, so these have the last word on the
    // positions they set.
    if (const auto* handler = points::maps::loading.find(map.mapId)) (*handler)();
    switch (map.mapId) {
        case MapId::kMatchmakerShrine:
            if (!points::maps::hooks.communityOpen()) hideCommunityBoard(map);
            break;
        case MapId::kVillageHall: closeOldTunnel(map); break;
        case MapId::kVillaStreet: rebuildVilla(map, hero); break;
        case MapId::kVillaHouse: furnishVilla(map, hero); break;
        case MapId::kHeroIsland:
            if (!task::isTournamentOpen()) sendContestantsHome(map);
            break;
        default: break;
    }
}

/// The last position of a row holds the wanted villain, or goes.
void settleReservedSlot(Map& map) {
    if (map.mapId == task::bad_man_mapid) {
        map.setSlot(map.slotCount() - 1, ImageId::kMaskedMan, NpcId::kVillain);
        return;
    }
    // The count below is read after this hook, so if it adds positions, the new last one is cut.
    points::maps::hooks.reservedSlot(map.mapId);
    map.cutRows(map.slotCount() - 1);
}

}  // namespace

bool Map::LoadMap(int id, bool push) {
    // Ids from the base downwards are not maps but return points: the base itself is point 0, and
    // three below it is point 3.
    if (id <= EventCode::kReturnPointBase) {
        ReturnToMapWithBackStack(EventCode::kReturnPointBase - id);
        return true;
    }
    // Cleared before the push, so after a flight the trail holds at most the place just left.
    if (std::ranges::count(VeskData::fly_dest_map, id) > 0) backStack.clear();
    // Must come before `loadRows`, which overwrites `mapId`. When the trail is full the place is
    // not recorded, and going back leads to an older one.
    if (push && std::ssize(backStack) < kMaxBackEntries) backStack.push_back({mapId, scroll, playerX, posture});
    loadRows(id);
    return true;
}

void Map::loadRows(int id) {
    constexpr int kMiaoVillageSeen = 1;
    if (id == MapId::kMiaoVillage) Player::si()->ud[Ud::kPlacesVisited] |= kMiaoVillageSeen;
    // Set before the patches, which choose their changes by it.
    mapId = id;
    justLoaded = true;
    elements = MapInfo::GetMapElem(id);
    events = MapInfo::GetMapEvent(id);
    // Gives every element an event and drops any surplus, so that one position is valid in both
    // rows.
    events.resize(elements.size(), EventCode::kNothing);
    // A fugitive may take position 0, which also tells whether this is a room.
    indoor = eventAt(0) == EventCode::kRoom;
    // Runs before the reserved slot is settled, because it may change the length of the row and so
    // which position is last.
    patch(*this);
    settleReservedSlot(*this);
    points::maps::hooks.regionShapes(id);
    points::maps::hooks.communityShapes(id);
    // Comes last, once the rows have their final pictures; `arriveAtRightEnd` asks for `maxScroll`
    // only after this.
    measure();
}

void Map::arriveAt(int id) {
    LoadMap(id, true);
    standAt({id, 0, 0, Posture::kWalkingRight});
}

void Map::arriveAtRightEnd(int id) {
    LoadMap(id, true);
    standAt({id, maxScroll(), kMaxPlayerX, Posture::kWalkingLeft});
}

// Expects the rows to be loaded already: the map id in `place` is not looked at.
void Map::standAt(const Place& place) {
    SetPlayerLocation(place.playerX, place.posture);
    scroll = place.scroll;
    DrawMap(-1);
}

void Map::ReturnToMapWithBackStack(int k) {
    // An index outside the table leaves the map and the trail as they are.
    if (k < 0 || k >= std::ssize(VeskData::back_map_stack)) return;
    const ReturnPoint& point = VeskData::back_map_stack[k];
    backStack.clear();
    // Goes straight to `loadRows`, so the place being left is not put on the trail that was just
    // cleared.
    loadRows(point.map);
    standAt({point.map, point.scroll, point.x, point.posture});
}

void Map::ReturnUpLevelMap() {
    if (backStack.empty() || points::maps::hooks.keptInRoom()) return;
    Place place = backStack.back();
    backStack.pop_back();
    // `indoor` still describes the room being left; `loadRows` replaces it, so the test must come
    // first. Leaving a room turns the hero to face out, whatever posture was remembered.
    if (indoor) place.posture = Posture::kFacingOut;
    loadRows(place.mapId);
    standAt(place);
}

}  // namespace KTLR
