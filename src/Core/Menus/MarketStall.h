#pragma once

#include <string>

class Player;

/// The black market's goods and prices for one visit. They stand in `VeskTemp::temp_array_ta_2` and
/// `Items::item_bmarket_cost`, a row for each of the `MarketGoods`.
class MarketStall {
public:
    struct Outcome {
        bool bought;
        std::string message;
    };

    /// Lays the goods out, first starting the daily limits afresh when the day has changed.
    explicit MarketStall(Player& hero);

    /// Sells the goods of a row, or changes nothing and says why not.
    Outcome buy(int row);

private:
    Outcome buyBackgroundTime();
    Outcome buySuitItem(int goods);
    int suitPrice(int item) const;

    Player& m_hero;
    int m_suitPrices;     ///< The three base prices in tenths of a gem, three digits each.
    int m_growthPerCent;  ///< What each purchase of the day multiplies a price by.
};
