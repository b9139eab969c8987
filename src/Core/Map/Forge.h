#pragma once

#include <string>

#include "Core/Toolkit/Prompts.h"

class Player;

/// What the smith's forging and his wife's enchanting share.
namespace forge {

constexpr int kBestQuality = 5;

/// The quality of the hero's own weapon, 0 to `kBestQuality`.
int quality(const Player& hero);
bool hasWeapon(const Player& hero);
/// The first lines of an offer: the weapon's name and quality.
std::string welcome(const Player& hero);
/// Shows a row of the dialog table in the forge's box.
void tell(int row, UI::Step then = {});

}  // namespace forge
