#pragma once

#include "Platform/Scene/Geometry.h"

/// The smallest windows, upright and on its side, that the game can be laid out for and still be read in: the names
/// over the figures are ten pixels high there. On its side the screen's margins are the same in any window, so a window
/// laid out that small needs more than the one to which a larger one can shrink.
inline constexpr platform::Size kSmallestUprightWindow{534, 800};
inline constexpr platform::Size kSmallestWindowOnItsSide{761, 429};

/// Runs the game as its command line asks and answers the process's exit status. A message that ends it goes to
/// standard error and to the platform's fatal teller.
int runGame(int argc, const char* const* argv);
