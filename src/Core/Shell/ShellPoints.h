#pragma once

#include "Core/Shell/Points.h"

/// Where the game's clock and its start hand over to the regions and the activities.
namespace shell {

/// Each tick of the game's clock, and each minute of play, with its seconds: the regions' own clocks run on them. Not
/// handled: nothing runs.
inline points::Point<void(int seconds)> tick{[](int) {}};
inline points::Point<void(int seconds)> minute{[](int) {}};

/// Whether the tick may bring a dead character back to life. Not handled: it may.
inline points::Point<bool(int npc)> mayRevive{[](int) { return true; }};

/// The world has been set back for a game that begins or is loaded: the regions set back their own state. Not
/// handled: nothing more is set back.
inline points::Point<void()> worldReset{[] {}};

/// Puts a hero who enters the world where a region holds him; false leaves him at the map's start. Not handled: false.
inline points::Point<bool()> placeHero{[] { return false; }};

/// Asks the service for the time, the lowest allowed version and the online parameters, and then offers the time
/// away; unless `showAlways`, less than a minute is passed over. Not handled: nothing is asked.
inline points::Point<void(bool showAlways)> checkForUpdate{[](bool) {}};

}  // namespace shell
