#pragma once

// MapId::, MapEvent:: and ImageId:: hold the keys of content/maps, content/map_events.tsv and art/catalogue.tsv.
#include "Content/MapIds.h"
#include "Core/Res/Ids.h"

/// What the confirm key does at an object of the scenery. A row holds it as `EventCode::event(n)`.
namespace MapEvent {
constexpr int kVillaFirst = kVillaBag;
constexpr int kVillaLast = 25;
constexpr int kStudentFirst = 28;
constexpr int kStudentLast = 32;
}  // namespace MapEvent

/// The codes of a map's event row. A character standing on the map is coded by its plain id.
namespace EventCode {
constexpr int kBack = 900001;         ///< The up key goes back to the previous map.
constexpr int kNothing = 900101;      ///< Scenery without a use.
constexpr int kRoom = 900102;         ///< At position 0: the map is indoors.
constexpr int kDoorToStart = -65535;  ///< The door to map 0, which a plain door cannot spell.

constexpr int kEventBase = 1000;
constexpr int kGuardBase = 2000;
constexpr int kRightEndBase = -1000;
constexpr int kReturnPointBase = -7000;

/// The code of map event `n`.
constexpr int event(int n) {
    return kEventBase + n;
}
/// The code of a character who stands in the way.
constexpr int guard(int npc) {
    return kGuardBase + npc;
}
/// The code of a door that enters `map` at its left end.
constexpr int door(int map) {
    return -map;
}
/// The code of a door that enters `map` at its right end.
constexpr int doorToRightEnd(int map) {
    return kRightEndBase - map;
}
/// The code of a door to return point `k`.
constexpr int returnPoint(int k) {
    return kReturnPointBase - k;
}

constexpr bool isNpc(int code) {
    return code >= 0 && code < NpcId::kCount;
}
constexpr bool isGuard(int code) {
    return code >= kGuardBase && isNpc(code - kGuardBase);
}
constexpr bool isEvent(int code) {
    return code >= kEventBase && code < kGuardBase;
}

/// The character behind a plain or a guard's code; -1 for every other code.
constexpr int npcOf(int code) {
    if (isGuard(code)) return code - kGuardBase;
    return isNpc(code) ? code : -1;
}
}  // namespace EventCode

/// The element value of an empty stretch `width` pixels wide.
constexpr int blankElement(int width) {
    return -width;
}

namespace ImageId {
constexpr int kDigits = 2004;  ///< The strip of tiny numerals.
}

/// The parts of a building, beside its door, that answer the confirm key.
namespace Hotspot {
constexpr int kTournamentBoard = 0;
constexpr int kInnJar = 1;
}  // namespace Hotspot

/// How the hero stands.
namespace Posture {
constexpr int kFacingIn = 0;
constexpr int kFacingOut = 1;
constexpr int kWalkingLeft = 2;
constexpr int kWalkingRight = 4;
}  // namespace Posture
