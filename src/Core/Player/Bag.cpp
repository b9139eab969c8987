/*
 * Keeps the hero's bag and what he wears from it. Gains all go through gainInto, which stacks or
 * takes an empty slot; most losses go through LosePackage, which also takes off gear whose slot
 * runs out. A worn item stays in the bag, its slot flagged as equipped while an entry in `equips`
 * holds its id and slot number, so both sides must change together. Only the first package_size
 * slots of item_package are in use.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"

namespace {

bool isItem(int id) {
    return id != 0 && Items::isValid(id);
}

int gainedQuality(int id, int offset) {
    return std::clamp(Items::item_attribs[id].quality + offset, 0, BagSlot::kQuality.mask());
}

// Pieces share a slot only if the item stacks and both id and quality match; otherwise the first
// empty slot serves. -1 means there is no room.
int slotFor(std::span<const BagSlot> bag, int id, int quality) {
    auto found = bag.end();
    if (Items::item_repeat[id] >= 1)
        found =
            std::ranges::find_if(bag, [&](const BagSlot& item) { return item.id == id && item.quality() == quality; });
    if (found == bag.end()) found = std::ranges::find_if(bag, &BagSlot::empty);
    return found != bag.end() ? static_cast<int>(found - bag.begin()) : -1;
}

int gainInto(std::span<BagSlot> bag, int id, int qualityOffset) {
    const int quality = gainedQuality(id, qualityOffset);
    const int slot = slotFor(bag, id, quality);
    if (slot < 0) return -1;
    BagSlot& item = bag[slot];
    if (item.empty()) item = {id};
    item.setQuality(quality);
    addSaturating(item.count, 1);
    return slot;
}

}  // namespace

std::span<BagSlot> Player::bag() {
    return std::span(item_package).first(package_size);
}
std::span<const BagSlot> Player::bag() const {
    return std::span(item_package).first(package_size);
}

// Returns a copy, and an empty slot for a bad number, so callers can test the result without
// checking the range.
BagSlot Player::bagAt(int slot) const {
    return slot >= 0 && slot < package_size ? item_package[slot] : BagSlot{};
}

BagSlot& Player::writableBagSlot(int slot) {
    // Takes writes meant for a bad slot number. It is emptied each time it is handed out, so
    // nothing written there carries over.
    static BagSlot nowhere;
    return slot >= 0 && slot < package_size ? item_package[slot] : nowhere = {};
}

int Player::package_emptyCount() const {
    return static_cast<int>(std::ranges::count_if(bag(), &BagSlot::empty));
}

int Player::GetItemCount(int id) const {
    int count = 0;
    for (const BagSlot& item : bag())
        if (item.id == id) addSaturating(count, item.count);
    return count;
}

int Player::CountItem(int id, int places) const {
    int count = 0;
    if (places & ItemPlace::kBag)
        for (const BagSlot& item : bag())
            if (item.id == id && item.count > 0) addSaturating(count, item.count);
    if (places & ItemPlace::kBox)
        for (const BoxSlot& item : box())
            if (item.id == id) addSaturating(count, item.count());
    return count;
}

// Finds one slot that holds `count` by itself; two stacks of 3 do not satisfy 5. A slot neither
// worn nor locked wins, a worn or locked one is the fallback, and -1 means none.
int Player::ExistItem(int id, int count) const {
    int lastTied = -1;
    for (int slot = 0; slot < package_size; ++slot) {
        const BagSlot& item = item_package[slot];
        if (item.id != id || item.count < count) continue;
        if (!item.equipped() && !item.locked()) return slot;
        lastTied = slot;
    }
    return lastTied;
}

// Answers the slot the piece would go to, not a yes or no; -1 stands for no room or an invalid id.
int Player::isPackageFullWithOffQuality(int id, int qualityOffset) const {
    return isItem(id) ? slotFor(bag(), id, gainedQuality(id, qualityOffset)) : -1;
}

// Works on a copy, since each piece may use up a slot or start a stack that the next one needs.
// Zero means all fit; otherwise the result is minus the number left over, so failing at index 3 of
// 5 gives -2.
int Player::canGainItems(std::span<const ItemGain> pieces) const {
    std::vector<BagSlot> trial(bag().begin(), bag().end());
    for (int i = 0; i < std::ssize(pieces); ++i)
        if (isItem(pieces[i].id) && gainInto(trial, pieces[i].id, pieces[i].qualityOffset) < 0)
            return i - static_cast<int>(pieces.size());
    return 0;
}

int Player::indexWithGainOneItem(int id, int qualityOffset) {
    return isItem(id) ? gainInto(bag(), id, qualityOffset) : -1;
}

// Payment comes first so that a slot it empties can take the piece. Only bag, box and equipment
// are restored on failure, so `pay` must change nothing else.
bool Player::tradeForOne(int id, const std::function<void()>& pay) {
    const auto bagBefore = item_package;
    const auto boxBefore = extbox;
    const auto equipsBefore = equips;
    pay();
    if (GainOneItem(id)) return true;
    // What was paid is put back as it was: a slot that emptied would have taken the piece.
    item_package = bagBefore;
    extbox = boxBefore;
    equips = equipsBefore;
    return false;
}

// Spends unworn pieces before worn ones. LosePackage hands back what a slot could not cover:
// losing 5 from slots of 3 and 4 empties the first, then takes 2 from the second.
void Player::LoseItem(int id, int count) {
    for (const bool worn : {false, true})
        for (int slot = 0; slot < package_size && count > 0; ++slot)
            if (item_package[slot].id == id && item_package[slot].equipped() == worn) count = LosePackage(slot, count);
}

// Empties every slot with this item, whole stacks included, but leaves worn ones alone.
void Player::LoseOneItem(int id) {
    for (int slot = 0; slot < package_size; ++slot)
        if (item_package[slot].id == id) DeleteOneItem(slot);
}

int Player::LosePackage(int slot, int count) {
    if (slot < 0 || slot >= package_size) return 0;
    BagSlot& item = item_package[slot];
    addSaturating(item.count, -std::int64_t{count});
    if (item.count >= 1) return 0;
    // A stack of 3 asked for 5 stands at -2 here, so 2 are reported missing.
    const int missing = saturate(-std::int64_t{item.count});
    item = {};
    // Gear worn from this slot comes off, or `equips` would go on pointing at an empty slot.
    for (int place = 0; place < Equip::kCount; ++place)
        if (equips[place].id != 0 && equips[place].bagIndex == slot) UnEquipArmor(place);
    return missing;
}

// All or nothing: a slot with too few pieces is left as it was.
bool Player::_LostItems(int slot, int count) {
    if (bagAt(slot).count < count) return false;
    LosePackage(slot, count);
    return true;
}

void Player::DeleteOneItem(int slot) {
    if (!bagAt(slot).equipped()) writableBagSlot(slot) = {};
}

// Answers how many remain, so 0 means the last piece was used and -1 that there was none to use.
int Player::packageItemUseOnce(int slot) {
    return _LostItems(slot, 1) ? bagAt(slot).count : -1;
}

int Player::item_getItemSub(int id) {
    return Items::isValid(id) ? Items::item_attribs[id].slot() : 0;
}

int Player::enriched_equipItemLv(int place) const {
    const int id = equips.at(place).id;
    const auto worn =
        std::ranges::find_if(bag(), [id](const BagSlot& item) { return item.id == id && item.equipped(); });
    return worn != bag().end() ? worn->enrichLevel() : 0;
}

void Player::EquipWeapon(int slot) {
    UnEquipWeapon();
    if (Items::item_attribs[bagAt(slot).id].kind == ItemKind::kWeapon) putOn(Equip::kWeapon, slot);
}

void Player::EquipArmor(int place, int slot) {
    // Checked before anything comes off, so an unsuitable item leaves the current armour on.
    if (!Items::item_attribs[bagAt(slot).id].isWorn() || place < 0 || place >= Equip::kCount) return;
    UnEquipArmor(place);
    putOn(place, slot);
}

// Indexes the bag directly, so the slot must be valid, and callers take off the old piece first so
// that its slot does not stay flagged.
void Player::putOn(int place, int slot) {
    item_package[slot].setEquipped(true);
    equips[place] = {item_package[slot].id, slot};
    if (place == Equip::kSkin) p_skinCheck();
}

void Player::UnEquipArmor(int place) {
    if (place < 0 || place >= Equip::kCount || equips[place].id == 0) return;
    writableBagSlot(equips[place].bagIndex).setEquipped(false);
    equips[place] = {0, 0};
    // Runs after the entry is cleared, so the check sees the skin as already off.
    if (place == Equip::kSkin) p_skinCheck();
}
