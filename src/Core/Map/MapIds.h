#pragma once

// MapId:: (the keys of content/maps) and ImageId:: (the keys of art/catalogue.tsv).
#include "Content/MapIds.h"

/// What the confirm key does at an object of the scenery. A row holds it as `EventCode::event(n)`.
namespace MapEvent {
constexpr int kRegionName = 0;
constexpr int kWantedNotice = 1;
constexpr int kBroom = 2;
constexpr int kBucket = 3;
constexpr int kWoodpile = 4;
constexpr int kWell = 5;
constexpr int kFishingPond = 6;
constexpr int kAltarName = 7;
constexpr int kGameHall = 8;
constexpr int kVillaMountain = 9;
constexpr int kForgeAnvil = 10;
constexpr int kHangingTree = 11;
constexpr int kCommunityBoard = 12;
constexpr int kSpouse = 13;
constexpr int kEnchantAltar = 14;
constexpr int kWeaponRack = 15;
constexpr int kWeaponStele = 16;
constexpr int kTournamentRing = 17;
constexpr int kVillaFirst = 18;
constexpr int kVillaBag = 18;
constexpr int kVillaLocker = 19;
constexpr int kVillaBed = 20;
constexpr int kVillaLast = 25;
constexpr int kRaceTrack = 26;
constexpr int kFirewoodTree = 27;
constexpr int kStudentFirst = 28;
constexpr int kStudentLast = 32;
constexpr int kYouthWell = 33;
constexpr int kBodyWell = 34;
constexpr int kAptitudeWell = 35;
constexpr int kGuiltWell = 36;
constexpr int kSectWell = 37;
constexpr int kPlainWell = 38;
constexpr int kMirrorPlatform = 39;
constexpr int kDesertRanking = 40;
constexpr int kMineRanking = 41;
constexpr int kRuinsRanking = 42;
constexpr int kMailbox = 43;
constexpr int kRewardVideo = 44;
constexpr int kOnlineDuel = 45;
constexpr int kFloorMark1 = 46;
constexpr int kFloorMark2 = 47;
constexpr int kFloorMark3 = 48;
constexpr int kFloorMark4 = 49;
constexpr int kFloorMark5 = 50;
constexpr int kFloorMark6 = 51;
constexpr int kMeditationSpot = 52;
constexpr int kEldersBook = 53;
constexpr int kCount = 54;
}  // namespace MapEvent

/// The codes of a map's event row. A character standing on the map is coded by its plain id.
namespace EventCode {
constexpr int kBack = 900001;         ///< The up key goes back to the previous map.
constexpr int kNothing = 900101;      ///< Scenery without a use.
constexpr int kRoom = 900102;         ///< At position 0: the map is indoors.
constexpr int kDoorToStart = -65535;  ///< The door to map 0, which a plain door cannot spell.

constexpr int kNpcCount = 382;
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
    return code >= 0 && code < kNpcCount;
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

/// How the hero stands.
namespace Posture {
constexpr int kFacingIn = 0;
constexpr int kFacingOut = 1;
constexpr int kWalkingLeft = 2;
constexpr int kWalkingRight = 4;
}  // namespace Posture
