/*
 * Fills the shared scratch lists of VeskTemp with what a screen shows of the hero's bag, box or
 * skills, and returns how much was written. The hero is not changed, but the lists are shared
 * state: a later call writes over an earlier result, so a caller has to read it first. Entries
 * past the returned count do not belong to the result. CopySkillData packs a second number into
 * its answer.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/VeskTemp.h"

namespace {

// A mask below 10 is itself the one kind. From 10 up, a non-zero decimal digit at place k selects
// kind k, counted from the right: 110 gives kinds 1 and 2. Digits beyond kOther are ignored.
std::vector<int> kindsIn(int mask) {
    constexpr int kBase = 10;
    if (mask < kBase) return {mask};
    std::vector<int> kinds;
    for (int kind = 0; kind <= ItemKind::kOther; ++kind, mask /= kBase)
        if (mask % kBase != 0) kinds.push_back(kind);
    return kinds;
}

/// Books and other goods are listed together, as books.
bool isListed(const auto& item, int kind, CopyItemInfo filter) {
    // A kind above kBook is lowered to kBook, so asking for such a higher kind by its own number
    // matches nothing.
    if (item.empty() || std::min<int>(Items::item_attribs[item.id].kind, ItemKind::kBook) != kind) return false;
    if (filter == CopyItemInfo::kEnriched) return item.enrichLevel() > 0;
    return filter != CopyItemInfo::kWithQuality || maxEnrichLevel(item.quality()) > 0;
}

}  // namespace

int Player::CopyItemData(int kinds, int place, CopyItemInfo filter) const {
    VeskTemp::ClearTaData();
    VeskTemp::ScratchList& list = VeskTemp::temp_array_ta_2;
    const bool inBox = place == ItemPlace::kBox;
    int count = 0;
    for (const int kind : kindsIn(kinds))
        for (int slot = 0; slot < (inBox ? std::ssize(box()) : package_size); ++slot)
            if (inBox ? isListed(extbox[slot], kind, filter) : isListed(item_package[slot], kind, filter))
                list[count++] = {slot, !inBox && item_package[slot].equipped() ? 1 : 0};

    // Entries below `front` are settled. For a single kind from weapon to accessory, the last used
    // item goes first if it is worn; other worn items follow. Swapping does not keep the remaining
    // entries in bag order. Box entries carry 0, so the loop leaves them where they are.
    int front = 0;
    if (kinds >= ItemKind::kWeapon && kinds <= ItemKind::kAccessory) {
        const auto lastUsed = std::ranges::find(list, ScratchEntry{last_package_index, 1});
        if (lastUsed != list.end()) std::swap(*lastUsed, list[front++]);
    }
    for (int i = front; i < count; ++i)
        if (list[i].value != 0) std::swap(list[i], list[front++]);
    return count;
}

int Player::CopySkillData(int start, int type) const {
    VeskTemp::ClearTaData();
    int count = 0;
    // `start` is the slot before the first one looked at, so -1 scans from slot 0.
    for (int slot = start + 1; slot < skill_gezi; ++slot) {
        const int id = skills[slot].id;
        if (!Skill::checkSkillEnable(id) || Skill::Is_Base_Skill(id)) continue;
        const int own = Skill::skill_type[id];
        // A parry may also be made with a skill whose own type is kWeapon or lower.
        if (own == type || (type == SkillType::kParry && own <= SkillType::kWeapon))
            VeskTemp::temp_array_ta_2[count++] = {slot, is_selected_skill(id, type) ? 1 : 0};
    }
    // Packs two numbers: with 3 skills found and the first in slot 7, the answer is 3 + 7 *
    // kFirstSkillFactor. Nothing found gives 0.
    return count > 0 ? count + kFirstSkillFactor * VeskTemp::temp_array_ta_2[0].id : 0;
}

int Player::CopyItemList(bool withoutLocked) const {
    int count = 0;
    for (int slot = 0; slot < package_size; ++slot) {
        const BagSlot& item = item_package[slot];
        // Slot and item id share one number; dividing by kSaleSlotFactor parts them again as long
        // as ids stay below that factor.
        if (!item.empty() && !item.equipped() && !(withoutLocked && item.locked()))
            VeskTemp::temp_array_ta_2[count++] = {slot * kSaleSlotFactor + item.id, item.count};
    }
    return count;
}

int Player::GetPracticeSkillNumber() const {
    int count = 0;
    // Force is left out, and so is a selection whose skill reads as level 0. The entries hold
    // skill ids here, not slots.
    for (const int type : {Selected::kFist, Selected::kWeapon, Selected::kLight})
        if (const int level = get_select_skill_level(type); level > 0)
            VeskTemp::temp_array_xi_2[count++] = {select_skills[type], level};
    return count;
}
