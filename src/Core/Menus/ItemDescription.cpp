/*
 * Returns an item's description: composed from the hero's own text and gems for the self-made
 * weapon, read from the text table for other valid ids, and empty for the rest.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"

namespace {

std::string describeSelfMadeWeapon(const Player& hero) {
    constexpr int kLowestGem = 2;
    constexpr int kGrades = TableSize::kSocketGrades;
    std::string gems;
    for (int socket = 0; socket < VeskData::weapon_solts_count; ++socket) {
        const int gem = hero.puren[Puren::kFirstSocket + socket];
        // Values below 2 add no gem name, and those past the top grade count as the top one. The
        // names lie in runs of `kGrades` per socket, so gem 3 in socket 1 reads index `kGrades` +
        // 1.
        if (gem >= kLowestGem)
            gems += VeskData::weapon_solts_name[socket * kGrades + std::min(gem - kLowestGem, kGrades - 1)];
    }
    return "你自制的兵器,靠近手柄处写了一行小字:" + hero.weapon_desc + (gems.empty() ? "" : "、") + gems;
}

}  // namespace

std::string Items::GetItemDesc(int item) {
    if (item == ItemId::kSelfMadeWeapon) return describeSelfMadeWeapon(*Player::si());
    return isValid(item) ? Res::readtext(TextTable::kItemDescriptions, item) : "";
}
