#pragma once

#include <string>

class Player;

/// What changes hands over one enrich level: its price, or the part of it that comes back.
struct EnrichGoods {
    int stones = 0;
    int materialItem = 0;
    int material = 0;
    bool inGems = false;
    int coins = 0;  ///< Gems or money.

    const char* currency() const { return inGems ? "宝石" : "金钱"; }
};

/// What an item of that enrich level, 1 or more, gives back when it is broken up or lost.
EnrichGoods enrichRefund(int level, bool weapon);
/// Hands the goods to the hero; pieces that do not fit into his bag are lost.
void grant(Player& hero, const EnrichGoods& goods);

/// One try at raising the enrich level of a bag item by one.
struct EnrichAttempt {
    EnrichAttempt(const Player& hero, int bagSlot, bool weapon);

    /// Add or take back a stone that betters the chance; false when that is not possible.
    bool addStarStone(const Player& hero);
    bool removeStarStone();
    /// What the hero lacks, in words; empty when he can pay.
    std::string shortfall(const Player& hero) const;
    /// Takes the price and rolls; true when the item gained its level.
    bool make(Player& hero) const;

    int slot;
    int level;  ///< Before the attempt.
    EnrichGoods price;
    int chance;  ///< Per cent.
    int starStones = 0;
};
