/*
 * Reads catalogue rows by column number and picks an item by its price rank among those of one
 * kind and subtype.
 */
#include "Core/Res/Items.h"

#include <algorithm>
#include <vector>

#include "Core/Res/Ids.h"

int ITEMATTRIB::operator[](int column) const {
    return std::array{kind,   subtype, value, hit,      dodge,    gem_flag, price,    parry,
                      sunder, crit,    stun,  extra[0], extra[1], extra[2], extra[3], quality}
        .at(column);
}

bool Items::isAnqiWeapon(int item) {
    return item >= ItemId::kCoinDart && item <= ItemId::kTangLotus;
}

int Items::GetWeaponLvprecent(int percent, int subtype, int kind) {
    std::vector<int> matching;
    for (int item = 0; item < kCount; ++item)
        if (item_attribs[item].kind == kind && (subtype == kAnySubtype || item_attribs[item].subtype == subtype))
            matching.push_back(item);
    if (matching.empty()) return 0;
    std::ranges::stable_sort(matching, {}, [](int item) { return item_attribs[item].price; });
    // With 5 matches, 50 percent gives 50 * 5 / 100 = 2, the third cheapest; 100 gives 5, which
    // the clamp brings back to 4, the dearest.
    return matching[std::clamp(percent * std::ssize(matching) / 100, std::ptrdiff_t{0}, std::ssize(matching) - 1)];
}
