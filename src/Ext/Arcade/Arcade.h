#pragma once

#include "Core/Screen/Video.h"

/// What the two games share.
namespace arcade {

/// Closes the game and pays its score into a basic skill, unless that has outgrown games.
void leave(int skill, int score);
/// Draws one of the hero's sprites at the size that he has on the map.
void drawHero(const Video::Image& sprite, float x, float y);

}  // namespace arcade
