#pragma once

#include "Core/Shell/Points.h"

/// Where the hero's menus hand over to the regions and the activities.
namespace menus {

/// Meditation on inner force begins, and each of its steps: a region may have somebody appear. Not handled: nothing.
inline points::Point<void()> meditationBegins{[] {}};
inline points::Point<void()> meditationStep{[] {}};

/// What choosing an entry of the villa's locker lists does; `mode` is an `ItemScreenMode`. Not handled: nothing.
inline points::Point<void(int firstVisible, int cursor, int mode)> lockerChoice{[](int, int, int) {}};

/// Whether the black market may open: the device's clock and the network can be trusted. A refusal has told the
/// player. Not handled: it may.
inline points::Point<bool()> marketGate{[] { return true; }};
/// Whether a new day has begun for the black market since it last forgot the hero's purchases, which it then notes as
/// done. Not handled: never.
inline points::Point<bool()> marketDayTurned{[] { return false; }};
/// Today's purchases of one of the market's set materials, and noting them; 1000 for any other item, and while nobody
/// keeps count.
inline points::Point<int(int item)> suitPurchases{[](int) { return 1000; }};
inline points::Point<void(int item, int count)> recordSuitPurchases{[](int, int) {}};

}  // namespace menus
