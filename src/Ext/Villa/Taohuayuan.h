#pragma once

#include <array>

#include "Core/Player/Player.h"

/// The hero's villa in 桃花源: its steward, what he sells, the locker and the jade bed.
class Taohuayuan {
public:
    /// The steward's goods. The hero owns `puren[Puren::kBagExtensions + good]` of each.
    enum Good : int { kBagSlots, kLocker, kJadeBed, kSkillSlot, kGoodCount };
    struct Offer {
        int basePrice;  ///< gems
        int most;
        int priceRise;  ///< for each one owned
        int image;      ///< what stands in the villa; -1 for nothing
    };
    static constexpr std::array<const char*, kGoodCount> sells{"背包栏", "储物柜", "寒玉床", "技能栏"};
    static const std::array<Offer, kGoodCount> sell_attrs;

    /// Above 0 while the hero rests on the jade bed; the hero's record keeps it.
    static inline int& bedRest = Player::bedRest;

    /// Runs an entry of the steward's menu: 0 rebuilds the house, 1 shows the goods.
    static void OnGuanjiaMenu(int entry);
    static void ShowShichang();

    /// The villa's objects: 0 the chest, 1 the locker, 2 the bed.
    static void MapEvent(int event);
    /// Lists the bag for storing (0) or the locker for taking out (1), and then returns to the locker's menu.
    static void OnExtboxEvent(int mode);
    /// Asks whether one piece or all of that list's entry should move; `mode` is an `ItemScreenMode`.
    static void ItemMenu(int firstVisible, int cursor, int mode);
    /// Draws the hero's pools as he rests.
    static void DrawBedRest();
};
