#pragma once

#include "Platform/Scene/Geometry.h"

/// The smallest windows, upright and on its side, that the game can be laid out for and still be read in: the names
/// over the figures are ten pixels high there. On its side the screen's margins are the same in any window, so a window
/// laid out that small needs more than the one to which a larger one can shrink.
inline constexpr platform::Size kSmallestUprightWindow{534, 800};
inline constexpr platform::Size kSmallestWindowOnItsSide{761, 429};

/// The first window's size on a display whose free part is `room`, on its side or upright, until the player asks for
/// one: the largest whole multiple of a quarter of the usual window, 1136 x 640 on its side and 640 x 960 upright, that
/// fits in three quarters of the room, and never less than the usual window itself.
platform::Size firstWindow(platform::Size room, bool onItsSide);

/// Runs the game as its command line asks and answers the process's exit status. A message that ends it goes to
/// standard error and to the platform's fatal teller.
int runGame(int argc, const char* const* argv);
