/*
 * Runs a screen with two tabs over the weapons and armour in the bag, one to strengthen a piece
 * and one to take it apart. `kTabs` ties each tab's word to the filter for its list and to the
 * operation that a chosen piece is passed to. After a key that does not close the screen or choose
 * a piece, the list is collected again for the current tab and drawn. `choose` relies on this, as
 * it finds the bag slot through the scratch array.
 */
#include <array>

#include "Core/Menus/CellGrid.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

/// The kinds that are listed, as `Player::CopyItemData` spells them.
constexpr int kWeaponsAndArmour = 1100;

struct Tab {
    const char* word;
    CopyItemInfo filter;
    void (*operation)(int slot, bool weapon);
};
constexpr std::array kTabs{Tab{"强化", CopyItemInfo::kWithQuality, UIExt::do_item_intensify},
                           Tab{"分解", CopyItemInfo::kEnriched, UIExt::do_item_decompose}};

GridCell equipmentCell(int slot) {
    const BagSlot item = Player::si()->bagAt(slot);
    GridCell cell = UI::ItemCell(item.id, item.quality(), item.enrichLevel(), item.locked());
    if (Items::item_repeat[item.id] == 1)
        cell.count = item.count >= 100 && cell.name.size() >= 15 ? "×??" : platform::format("×%d", item.count);
    return cell;
}

struct TailorScreen {
    void onKey(int key) {
        if (key & Key::kCancel) {
            if (!gridFocused) return UI::CloseScreen();
            gridFocused = false;
            grid.rewind();
        } else if (key & Key::kConfirm) {
            if (gridFocused) return choose();
            gridFocused = true;
        } else if (gridFocused) {
            moveInGrid(key);
        } else if (key & (Key::kLeft | Key::kRight)) {
            // Swaps 0 and 1, so left and right do the same; a third tab would need real steps.
            tab = 1 - tab;
        }
        // Collected on each pass, since the tab may have changed or an operation may have used up
        // a piece.
        grid.resize(Player::si()->CopyItemData(kWeaponsAndArmour, ItemPlace::kBag, kTabs[tab].filter));
        // Confirm sets the focus without looking at the list; an empty one takes it away again
        // here, so `choose` is not reached without a piece.
        if (grid.count == 0) gridFocused = false;
        draw();
    }

    void moveInGrid(int key) {
        // When the pieces do not fill the grid, up from the top row goes to the mirrored place at
        // the end: with 5 pieces, cell 0 leads to 4 and cell 1 to 3. All other moves are left to
        // the grid.
        if ((key & Key::kUp) && grid.inTopRow() && grid.count < GridCursor::kCells) {
            grid.wrapTo(grid.count - 1 - grid.cell);
        } else {
            grid.move(key);
        }
    }

    void choose() const {
        // The grid index leads to a scratch entry, whose `id` is the slot in the bag and not the
        // item; the item's id is then looked up from the slot to tell weapons from armour.
        const int slot = VeskTemp::temp_array_ta_2.at(grid.index()).id;
        kTabs[tab].operation(slot,
                             Items::item_attribs[Player::si()->package_getItemId(slot)].kind == ItemKind::kWeapon);
    }

    void draw() const {
        constexpr int kTabWidth = 20;
        constexpr int kRuleY = 15;
        Video::VideoClear();
        UI::DrawFrame(2, 2, Video::kWidth - 4, Video::kHeight - 4);
        Video::VideoDrawLine(2, kRuleY, Video::kWidth - 2, kRuleY);
        for (int i = 0; i < std::ssize(kTabs); ++i) {
            const int left = 2 + i * kTabWidth;
            Video::VideoDrawLine(left + kTabWidth, 2, left + kTabWidth, kRuleY);
            if (i == tab) Video::VideoFillRectangle(left, 3, kTabWidth, kRuleY - 3);
            Video::VideoDrawStringSingleLine(kTabs[i].word, left + kTabWidth / 2, 3,
                                             i == tab ? Ink::kBackground : Ink::kForeground, 9, Align::kCentre);
        }
        // The cells are dimmed while the keys still belong to the tabs, which shows the player
        // where he is.
        UI::DrawCells(grid, {.columnX{3, 79}, .top = kRuleY + 1, .focused = gridFocused, .dimmed = !gridFocused},
                      equipmentCell);
    }

    int tab = 0;
    GridCursor grid;
    bool gridFocused = false;
};

}  // namespace

void UIExt::show_item_operation() {
    OpenScreen(TailorScreen{}, UI::kGridKeys, 1);
}
