/*
 * Moves items between the hero's bag and his storage box, and keeps the box's slots. A move adds
 * units to the target one by one until it refuses, then takes from the source just as many as
 * arrived, so a move cut short neither loses nor doubles items. Access to the box is bounded by
 * box(), whose length is the hero's current capacity.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"

namespace {

// Returns the number moved, 0 when the item may not be moved, or -1 when the box filled up first.
// Units that fitted stay moved: wanting 5 with room for 3 moves 3 and answers -1.
int moveToBox(Player& hero, int slot, int wanted) {
    const BagSlot item = hero.bagAt(slot);
    const bool isAltarMap = item.id >= ItemId::kAzureDragonMap && item.id <= ItemId::kWhiteTigerMap;
    if (item.equipped() || item.count < 1 || isAltarMap) return 0;
    const int count = wanted == Player::kWholeStack ? item.count : std::min(wanted, item.count);
    int moved = 0;
    // The enrich level goes along when a single unit is moved; a larger move stores 0.
    while (moved < count && hero.insertItemToExtbox(item.id, count == 1 ? item.enrichLevel() : 0, item.quality()) == 0)
        ++moved;
    hero._LostItems(slot, moved);
    return moved == count ? count : -1;
}

int moveToBag(Player& hero, int slot, int wanted) {
    const BoxSlot item = hero.boxAt(slot);
    if (item.count() == 0) return 0;
    const int count = wanted == Player::kWholeStack ? item.count() : std::min(wanted, item.count());
    // Gaining an item takes its quality relative to the item's own: quality 3 on an item of base
    // quality 1 passes 2.
    const int qualityOffset = item.quality() - Items::item_attribs[item.id].quality;
    int moved = 0;
    for (; moved < count; ++moved) {
        const int into = hero.indexWithGainOneItem(item.id, qualityOffset);
        if (into < 0) break;
        if (count == 1 && item.enrichLevel() != 0) hero.package_setItemEnrichLv(into, item.enrichLevel());
    }
    hero.extboxLostItem(slot, moved);
    return moved == count ? count : -1;
}

}  // namespace

std::span<BoxSlot> Player::box() {
    // The clamp keeps a negative or too large capacity from reaching outside `extbox`.
    return std::span(extbox).first(std::clamp(puren[Puren::kBoxCapacity], 0, kMaxBoxSlots));
}
std::span<const BoxSlot> Player::box() const {
    return std::span(extbox).first(std::clamp(puren[Puren::kBoxCapacity], 0, kMaxBoxSlots));
}

// An index outside the box reads as an empty, locked place.
BoxSlot Player::boxAt(int slot) const {
    BoxSlot outside;
    outside.setLocked(true);
    return slot >= 0 && slot < std::ssize(box()) ? extbox[slot] : outside;
}

// Writes to a bad index land in a shared dummy that is reset whenever it is handed out.
BoxSlot& Player::writableBoxSlot(int slot) {
    static BoxSlot nowhere;
    return slot >= 0 && slot < std::ssize(box()) ? extbox[slot] : nowhere = {};
}

int Player::extbox_emptyCount() const {
    return static_cast<int>(std::ranges::count(box(), 0, &BoxSlot::count));
}

int Player::insertItemToExtbox(int id, int enrichLevel, int quality) {
    if (id < 1 || !Items::isValid(id)) return 0;
    // Items with item_repeat below 1 do not stack and take a fresh slot per unit. A stack at the
    // count field's limit, 1048575, gives -1 and opens no second one.
    auto item = Items::item_repeat[id] >= 1 ? std::ranges::find(box(), id, &BoxSlot::id) : box().end();
    if (item == box().end()) item = std::ranges::find_if(box(), &BoxSlot::empty);
    if (item == box().end() || item->count() == BoxSlot::kCount.mask()) return -1;
    // Has to come before the id is set, since empty() tests the id; a free slot then starts at 1
    // whatever its word held.
    item->setCount(item->empty() ? 1 : item->count() + 1);
    item->id = id;
    item->setEnrichLevel(enrichLevel);
    item->setQuality(quality);
    return 0;
}

bool Player::extboxLostItem(int slot, int count) {
    BoxSlot& item = writableBoxSlot(slot);
    if (item.count() < count) return false;
    item.setCount(item.count() - count);
    // Resetting the slot sets its id to 0, which makes it free for another item.
    if (item.count() == 0) item = {};
    return true;
}

int Player::movePackageToExtbox(int slot, int count, bool toBox) {
    return toBox ? moveToBox(*this, slot, count) : moveToBag(*this, slot, count);
}
