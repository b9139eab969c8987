/*
 * Offers what can be done with a bag item and carries it out. `ItemMenu` turns the list index into
 * a bag slot through the shared scratch table and builds the words and their actions side by side;
 * `act` then runs the chosen one. Actions that ask a further question leave the menu open, so that
 * a cancel can return to it, while the others pop it first. `MenuItemCallback` reaches the same
 * use and drop steps from another menu, and ends by sending a confirm key instead of refreshing.
 */
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Menus/CellGrid.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"

namespace {

enum class Action { kUse, kUseSeveral, kView, kLock, kDrop };
using SharedGrid = std::shared_ptr<GridCursor>;

void tellOnBottomLine(const std::string& message, Continuation next) {
    Video::VideoClearRect(0, UI::kListFooterY, Video::kWidth, Video::kHeight - UI::kListFooterY);
    Video::DrawFittedText(message, 2, Video::kHeight - Video::SMALL_LINE_H, 9, Video::kWidth - 4);
    Vesk::VeskWaitAnyKey(std::move(next));
}

/// Uses the item and tells what the hero has to say about it, if anything, before `next`.
void use(int times, int slot, GridCursor& grid, const Continuation& next) {
    Player& hero = *Player::si();
    // The id is remembered because the loop must stop as soon as the slot holds something else,
    // even with uses left over. A message ends it at once and skips the steps below.
    const int item = hero.package_getItemId(slot);
    // What a voucher is traded for may land in the slot that it leaves.
    for (; times > 0 && hero.package_getItemId(slot) == item; --times)
        if (const std::string message = hero.UseItem(slot); !message.empty()) return tellOnBottomLine(message, next);

    // Read again after the uses, since the two checks below go by what stands in the slot now. The
    // item screen picks up `flag_use94` the next time it redraws.
    const int left = hero.package_getItemId(slot);
    if (left == ItemId::kForgettingWater) UI::flag_use94 = 1;
    // What is worn moves to the front of the list, and the cursor follows it.
    if (const ITEMATTRIB& row = Items::item_attribs[left]; row.kind == ItemKind::kWeapon || row.isWorn()) grid.rewind();
    next(0);
}

// Goes on to `next` whether or not the item was dropped; a key without confirm leaves the bag as
// it was.
void drop(int slot, const Continuation& next) {
    UI::DrawDeleteItem([slot, next](int key) {
        if (key & Key::kConfirm) Player::si()->DeleteOneItem(slot);
        next(0);
    });
}

// The chosen row is stored as the flag itself: row 0 lets the look change, row 1 keeps the
// portrait. It is written before the item is used, so that the use finds the answer in place.
void askWhetherToChangeLook(int slot, const SharedGrid& grid) {
    constexpr int kWidth = 36;
    auto answered = [slot, grid](int key, int keepPortrait) {
        if (!(key & Key::kConfirm)) return UI::RepaintAll();
        Player::si()->ud[Ud::kKeepPortrait] = keepPortrait;
        UI::p_ItemMenu_useitem(1, slot, *grid);
    };
    // The menu stands at `hitX`, pulled left where its width of 36 would pass the right edge.
    const int x = std::clamp(KTLR::Map::si()->hitX, 0, Video::kWidth - kWidth);
    UIUtils::ShowCVMenu(Indicator::kBox, 12, {"变形", "不变"}, 2, x, UIUtils::kCentred, kWidth, answered);
}

void askHowMany(int slot, const SharedGrid& grid) {
    // A cancel repaints everything, because the action menu is still open underneath.
    auto answered = [slot, grid](int key, int times) {
        key& Key::kConfirm ? UI::p_ItemMenu_useitem(times, slot, *grid) : UI::RepaintAll();
    };
    UIUtils::ShowInputNumEx(Player::si()->package_getItemCount(slot), 10, 40, 40, 50, answered, 100, 10, 1, 1);
}

/// The action menu is still open: what can be taken back leaves it so.
void act(Action action, int slot, const SharedGrid& grid) {
    Player& hero = *Player::si();
    const BagSlot item = hero.bagAt(slot);
    if (action == Action::kUseSeveral) return askHowMany(slot, grid);
    if (action == Action::kUse) {
        // Taking a skin off changes nothing that needs asking, so the choice of look comes up just
        // for one not yet worn.
        const bool putsSkinOn = !item.equipped() && Items::item_attribs[item.id].subtype == WearSlot::kSkin;
        return putsSkinOn ? askWhetherToChangeLook(slot, grid) : UI::p_ItemMenu_useitem(1, slot, *grid);
    }
    // From here on the menu must be gone before anything is drawn or a key awaited. The two ways
    // of using an item have returned above, because `p_ItemMenu_useitem` pops the menu itself and
    // a second pop would hit the screen below.
    LREventListener::PopEventResponder();
    if (action == Action::kView) {
        UIExt::showItemView(item.id, item.enrichLevel(), maxEnrichLevel(item.quality()), item.quality());
    } else if (action == Action::kLock) {
        hero.package_setItemLock(slot, !item.locked());
        UI::Refresh();
    } else if (item.locked()) {
        tellOnBottomLine("已锁定，无法丢弃", UI::ThenRefresh);
    } else {
        drop(slot, UI::ThenRefresh);
    }
}

}  // namespace

void UI::ItemMenu(const SharedGrid& grid) {
    itemMenuSelect = grid->index();
    const int slot = VeskTemp::temp_array_ta_2.at(itemMenuSelect).id;
    const BagSlot item = Player::si()->bagAt(slot);

    Words words;
    std::vector<Action> actions;
    // Words and actions must grow in step, because the row that the menu reports indexes
    // `actions`. For a single unlocked item row 1 is `kView`; with two or more outside battle it
    // is `kUseSeveral`, and `kView` moves to row 2.
    const auto offer = [&](const char* word, Action action) {
        words.emplace_back(word);
        actions.push_back(action);
    };
    offer(item.equipped() ? "卸下" : "使用", Action::kUse);
    if (item.count >= 2 && !Battle::sBattle) offer("批量", Action::kUseSeveral);
    offer("查看", Action::kView);
    offer(item.locked() ? "解锁" : "锁定", Action::kLock);
    if (!item.locked()) offer("丢弃", Action::kDrop);

    auto answered = [actions, slot, grid](int key, int row) {
        key& Key::kConfirm ? act(actions[row], slot, grid) : Refresh();
    };
    UIUtils::ShowCVMenu(Indicator::kBox, 12, words, static_cast<int>(words.size()), 96, UIUtils::kCentred, 36, answered,
                        0, false);
}

void UI::p_ItemMenu_useitem(int times, int slot, GridCursor& grid) {
    // The menu goes first, so that a message or refresh after the use meets the item screen and
    // not the menu.
    LREventListener::PopEventResponder();
    use(times, slot, grid, ThenRefresh);
}

void UI::DrawDeleteItem(Continuation answered) {
    DrawFrame(82, 30, 69, Video::SMALL_LINE_H + 3);
    Video::VideoDrawStringSingleLine("确认丢弃吗?", 83, 31);
    Vesk::VeskWaitAnyKey(std::move(answered));
}

int UI::MenuItemCallback(int row) {
    enum Row { kUse, kDrop, kSend };
    const Continuation redrawBelow = [](int) { LREventListener::KeyTirgger(Key::kConfirm); };
    // `itemMenuSelect` starts at -1, so it is checked before it indexes the scratch table.
    const bool listed = itemMenuSelect >= 0 && itemMenuSelect < VeskTemp::kScratchSize;
    const int slot = listed ? VeskTemp::temp_array_ta_2[itemMenuSelect].id : -1;
    // This menu has no grid of its own; `use` may rewind this one without moving any list.
    GridCursor noGrid;
    switch (row) {
        case kUse: use(1, slot, noGrid, redrawBelow); break;
        case kDrop: drop(slot, redrawBelow); break;
        case kSend: DrawTip("暂不支持，不能发送!", redrawBelow); break;
        default: redrawBelow(0);
    }
    return 0;
}
