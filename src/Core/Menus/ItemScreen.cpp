/*
 * Runs the item screen, which lists the bag or the locker by category. Keys go to the category
 * column first; confirm hands them to the grid, and cancel hands them back or closes the screen.
 * Unless a key leaves early, the list is copied afresh and drawn after it, and a grid index is
 * turned into a slot through the scratch table. Confirming an entry opens the action menu for the
 * bag, or calls the locker's handler in the other modes.
 */
#include <utility>

#include "Core/Combat/Battle.h"
#include "Core/Menus/CellGrid.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/MenuPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

constexpr int kCategories = 6;
constexpr int kFooterSize = 6;
constexpr int kFooterWidth = Video::kWidth - 3 * UI::TITLE_X;

void drawFooterLine(const std::string& text, float drop) {
    Video::DrawFittedText(text, UI::kListFooterX, UI::kListFooterY + drop, kFooterSize, kFooterWidth + 3);
}

void drawCapacities() {
    const Player& hero = *Player::si();
    const int boxSize = hero.puren[Puren::kBoxCapacity];
    UI::ClearListFooter();
    // Both lines show used over total: 30 slots with 12 empty print as 18/30.
    drawFooterLine(
        platform::format("背包容量：%d/%d", hero.package_size - hero.package_emptyCount(), hero.package_size), 0);
    drawFooterLine(platform::format("存储容量：%d/%d", boxSize - hero.extbox_emptyCount(), boxSize), 8);
}

void drawDescription(int item) {
    const std::vector<std::string> lines = UI::WrapText(Items::GetItemDesc(item), kFooterWidth, kFooterSize);
    if (lines.empty()) return drawCapacities();
    UI::ClearListFooter();
    // The footer has room for two lines. A single one is lowered by 2, and of three or more the
    // second ends in dots and the rest is left out.
    drawFooterLine(lines[0], lines.size() == 1 ? 2 : 0);
    if (lines.size() == 2) drawFooterLine(lines[1], 7);
    if (lines.size() > 2) drawFooterLine(lines[1] + "...", 6.5F);
}

// The skill screen opens over a clean map. When it closes, the strip is repainted and this screen
// refreshed, whether or not a skill was forgotten.
void askWhichSkillToForget() {
    UI::RepaintMap();
    auto backToItems = [](int) {
        UI::RepaintMainMenu(MainEntry::kItems);
        UI::Refresh();
    };
    UI::PlayerSkill(backToItems, SkillScreenMode::kForget);
}

struct ItemScreen {
    void onKey(int key) {
        if (!Input::Running) return;
        if (key & Key::kCancel) {
            if (!gridFocused) return UI::CloseScreen(behind, -1);
            gridFocused = false;
            grid->rewind();
        } else if (key & Key::kConfirm) {
            if (gridFocused) return choose();
            gridFocused = true;
        } else if (key & Key::kRefresh) {
            // What lies below is repainted first, as the list is then drawn over it.
            UI::Continue(behind, 0);
        } else {
            gridFocused ? grid->move(key) : category.move(key);
        }
        reload();
        draw();
        // Reading the flag also clears it, so one draught asks once. The question comes after the
        // redraw, so the skill screen ends up on top.
        if (std::exchange(UI::flag_use94, 0) == 1) askWhichSkillToForget();
    }

    bool listsBox() const { return mode == ItemScreenMode::kWithdraw; }
    int chosenSlot() const { return VeskTemp::temp_array_ta_2.at(grid->index()).id; }

    void reload() {
        const int place = listsBox() ? ItemPlace::kBox : ItemPlace::kBag;
        grid->resize(Player::si()->CopyItemData(category.index(), place, CopyItemInfo::kAll));
        // An empty category gives the focus back, so neither `draw` nor `choose` looks up a slot
        // for an entry that does not exist. Confirming such a category thus leaves the keys with
        // the column.
        if (grid->count == 0) gridFocused = false;
    }

    void draw() const {
        const Player& hero = *Player::si();
        UI::DrawList(UI::item_menu_words, category, *grid, gridFocused, listsBox() ? DLT_EXTBOX : DLT_PACKAGE);
        if (!gridFocused) return drawCapacities();
        drawDescription(listsBox() ? hero.extbox_getItemId(chosenSlot()) : hero.package_getItemId(chosenSlot()));
    }

    void choose() const {
        drawCapacities();
        if (mode != ItemScreenMode::kBag) {
            menus::lockerChoice(grid->first, grid->cell, static_cast<int>(mode));
        } else if (Battle::sBattle && Battle::sBattle->isBagSlotLost(chosenSlot())) {
            UI::DrawTip("此物品当前不可用", UI::ThenRefresh);
        } else {
            UI::ItemMenu(grid);
        }
    }

    Continuation behind;
    ItemScreenMode mode;
    ListCursor category{kCategories, UI::kCategoryRows};
    /// Shared with the action menu, since using an item may close this screen.
    std::shared_ptr<GridCursor> grid = std::make_shared<GridCursor>();
    bool gridFocused = false;
};

}  // namespace

void UI::PlayerItem(Continuation behind, ItemScreenMode mode) {
    // Drops a flag left from an earlier use, which would otherwise open the skill screen at the
    // first redraw.
    flag_use94 = 0;
    OpenScreen(ItemScreen{std::move(behind), mode}, kGridKeys, 1);
}
