/*
 * Holds the steps that daily activities share: checking whether the player may enter, offering a
 * menu, and reading and handing out rewards. Switches and build limits come from online parameters
 * with built-in defaults, so the service can change them. Rewards travel as text through
 * `parseItemCounts` into a map, which `grantItems` turns into items in the bag and a sentence for
 * the player.
 */
#include "Online/Daily/Activity.h"

#include <algorithm>
#include <vector>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Online/Daily/NetTaskExt.h"
#include "Platform/Strings.h"

namespace daily {

bool Switch::isOn() const {
    // With a value of 255 and a bit of 2 the activity is open; a service that sends 253 clears
    // that bit alone and closes it.
    return (DataSync::online_getInt(parameter, byDefault) & bit) != 0;
}

bool LowestBuild::isMet() const {
    return GameCenter::getIntBuild() >= DataSync::online_getInt(parameter, byDefault);
}

bool require(bool allowed, const std::string& refusal) {
    if (!allowed) UI::Announce(refusal);
    return allowed;
}

bool admitsFighter(const std::string& name) {
    constexpr int kLowestLevel = 60;
    // The level is looked at only after the gate has let the player through, so he does not get
    // both refusals.
    return NetTaskExt::p_checkLocalTimeAndNetwork(name, {}) &&
           require(Player::si()->GetPlayerLevel() >= kLowestLevel, "阁下还是练好武功再来吧");
}

void showMenu(std::vector<std::string> entries, int x, Continuation onChosen, bool closeOnConfirm) {
    constexpr int kInset = 12;
    constexpr int kTop = 28;
    const int rows = static_cast<int>(entries.size());
    // Measured on the first entry alone, so the list must not be empty and a longer entry further
    // down would not fit.
    const int width = platform::characterCount(entries.front()) * Video::SMALL_LINE_H + kInset;
    auto onKey = [onChosen = std::move(onChosen)](int key, int index) {
        UI::RepaintMap();
        if (key & Key::kConfirm) onChosen(index);
    };
    // The character's menu that led here has closed, but is still on the screen.
    UI::RepaintMap();
    // Keeps the box within the screen's width when `x` lies near the right edge.
    UIUtils::ShowCVMenu(Indicator::kBox, kInset, std::move(entries), rows, std::clamp(x, 0, Video::kWidth - width),
                        kTop, width, std::move(onKey), 0, closeOnConfirm);
}

// "286:6|287:4" gives 6 of item 286 and 4 of item 287. An entry without a colon is skipped, and a
// count of 0 is kept here for `grantItems` to pass over.
ItemCounts parseItemCounts(const std::string& text) {
    ItemCounts items;
    for (const std::string& entry : platform::split(text, "|")) {
        const std::vector<std::string> fields = platform::split(entry, ":");
        if (fields.size() >= 2) items.emplace(platform::leadingInteger(fields[0]), platform::leadingInteger(fields[1]));
    }
    return items;
}

bool isItem(int id) {
    return id != 0 && Items::isValid(id);
}

int gainPieces(int item, int count) {
    // Counts come from the service; one in the billions must not hang the game.
    constexpr int kMostPieces = 1'000'000;
    // Pieces are given one by one until the bag refuses, so a partial gain stays with the hero. A
    // count of 0 or less gives none.
    int gained = 0;
    while (gained < std::min(count, kMostPieces) && Player::si()->GainOneItem(item)) ++gained;
    return gained;
}

bool hasRoomFor(int item, int count) {
    // Pieces that stack share a slot; others need one each, and a bag has fewer than kMaxBagSlots + 1.
    const int slots = Items::item_repeat[item] >= 1 ? 1 : std::clamp(count, 0, Player::kMaxBagSlots + 1);
    // One piece per slot needed is enough for the test, and the upper limit keeps a huge count
    // from building a huge list. One more than the bag's slots is already sure not to fit.
    const std::vector<ItemGain> pieces(slots, ItemGain{item});
    return Player::si()->canGainItems(pieces) == 0;
}

std::string grantItems(const ItemCounts& items, float factor) {
    std::string list;
    bool full = false;
    for (const auto& [item, count] : items) {
        const int pieces = saturate(factor * static_cast<float>(count));
        // Drops counts of 0, such as "287:0", and ids that this build does not know, without a
        // word to the player.
        if (pieces < 1 || !isItem(item)) continue;
        const int gained = gainPieces(item, pieces);
        full = full || gained < pieces;
        // Names the number received, not the number promised.
        if (gained > 0) list += platform::format("%s%s×%d", list.empty() ? "" : "，", Items::item_names[item], gained);
    }
    return full ? list + (list.empty() ? "" : "，") + Player::kBagFull : list;
}

}  // namespace daily
