#pragma once

class Player;

/// What the hero takes from the land.
namespace gathering {

/// The well refills his water, up to what his strength lets him hold.
void drinkAtWell(Player& hero);
/// An hour at the pond, with the rod in hand; it takes a basket to keep the catch.
void fish(Player& hero);
/// Firewood from a tree, with the hatchet in hand.
void chopFirewood(Player& hero);

/// Rolls a feat of agility: two per cent for each point.
bool isNimbleEnough(const Player& hero);

}  // namespace gathering
