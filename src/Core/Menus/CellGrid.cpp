/*
 * Draws the lists of the bag, the storage box and the skills in two columns, with the categories
 * at the left. DrawList paints the frame and the categories, then hands DrawCells a function that
 * turns a slot number into a cell's texts and marks. DrawCells takes the slot numbers from the
 * shared list in VeskTemp, so that list must be filled for the grid before drawing.
 */
#include "Core/Menus/CellGrid.h"

#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Map/MapIds.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"

namespace {

constexpr std::uint32_t kGrey = 0xFFAAAAAA;
constexpr int kRowHeight = 10;
constexpr int kCellWidth = 66;

int iconOf(const GridCell& cell, const GridLook& look) {
    if (look.dimmed) return cell.locked ? ImageId::kCellLockedDim : ImageId::kCellDim;
    return cell.locked ? ImageId::kCellLocked : ImageId::kCell;
}

void drawTexts(const GridCell& cell, float x, float y, std::uint32_t ink) {
    constexpr float kCountSize = 3.5F;
    constexpr float kNoteSize = 3;
    const float left = x + 8.5F;
    // Count and note stand one above the other, so the wider one sets the room they need. The name
    // gets the rest of the cell: with 10 pixels aside, 66 - 8.5 - 1 - 10 = 46.5.
    const float aside =
        std::max(platform::textWidth(cell.count, kCountSize), platform::textWidth(cell.note, kNoteSize));
    const float right = Video::DrawFittedText(cell.name, left, y + 3.5F, 6, x + kCellWidth - left - 1 - aside, ink);
    if (!cell.count.empty())
        Video::VideoDrawStringSingleLine(cell.count, right + 1, y + 3, ink, kCountSize, Align::kLeft);
    if (!cell.note.empty()) Video::VideoDrawStringSingleLine(cell.note, right + 1, y + 7, ink, kNoteSize, Align::kLeft);
    if (cell.struckOut) Video::VideoDrawLine(left, y + 7.5F, right, y + 7.5F, 0.5F, ink);
}

/// A long name leaves no room for a count of four digits.
std::string stackText(int item, const std::string& name, int count) {
    if (Items::item_repeat[item] != 1) return {};
    const bool longName = platform::characterCount(name) >= 7 || name.size() >= 15;
    const bool crowded = count >= 1000 && longName && Items::item_attribs[item].subtype != WeaponType::kHidden;
    return crowded ? "×??" : platform::format("×%d", count);
}

GridCell storedCell(const auto& stored, int count) {
    GridCell cell = UI::ItemCell(stored.id, stored.quality(), stored.enrichLevel(), stored.locked());
    cell.count = stackText(stored.id, cell.name, count);
    // Replaces the note on the enrichment level that ItemCell may have set.
    if (stored.id == ItemId::kThousandDeviceBox)
        cell.note = platform::format("+%d", Player::si()->ud[Ud::kBoxWeaponsLoaded]);
    return cell;
}

GridCell bagCell(int slot) {
    const BagSlot stored = Player::si()->bagAt(slot);
    GridCell cell = storedCell(stored, stored.count);
    // The battle is tested first, since the pointer may be null; without a battle nothing is
    // struck out.
    cell.struckOut = Battle::sBattle && Battle::sBattle->isBagSlotLost(slot);
    return cell;
}

GridCell boxCell(int slot) {
    const BoxSlot stored = Player::si()->boxAt(slot);
    return storedCell(stored, stored.count());
}

GridCell skillCell(int slot) {
    const SkillSlot& skill = Player::si()->skills.at(slot);
    return {Skill::skill_name.at(skill.id), platform::format("×%d", skill.level), Skill::GetSkillClass(skill.id)};
}

void drawCategories(const UI::Words& words, const ListCursor& category) {
    constexpr int kTextX = UI::TITLE_X - 1;
    for (int row = 0; row < category.shown(); ++row) {
        const std::string& word = words.at(category.top + row);
        const float y = UI::SYSTEM_MENU_Y + row * Video::SMALL_LINE_H;
        // The chosen word is written in the background colour on a filled bar, so the bar has to
        // be drawn first.
        if (row == category.row) {
            Video::VideoFillRectangle(kTextX - 0.5F, y + 0.5F, 20, Video::SMALL_FONT_SIZE + 2);
            Video::VideoDrawStringSingleLine(word, kTextX, y + 1.5F, Ink::kBackground, 9, Align::kLeft);
        } else {
            Video::DrawText(word, kTextX, y + 2.5F, 7);
        }
    }
}

}  // namespace

GridCell UI::ItemCell(int item, int quality, int enrichLevel, bool locked) {
    // The word is asked for from quality 1 up. If it is empty, the joining "的" is left out as
    // well, which leaves the bare name. The note depends on the level alone: level 3 gives "3级".
    const std::string word = quality > 0 ? SuitExt::itemEnrichDesc(enrichLevel, item) : "";
    return {.name = (word.empty() ? "" : word + "的") + Items::item_names.at(item),
            .note = enrichLevel > 0 ? platform::format("%d级", enrichLevel) : "",
            .locked = locked};
}

void UI::DrawCells(const GridCursor& grid, const GridLook& look, const std::function<GridCell(int slot)>& describe) {
    constexpr float kIconScale = 0.6F;
    constexpr int kMark = CURSOR_BOX_W - 2;
    // The last page may be short: with 20 slots and the first at 18, two cells are drawn.
    for (int i = 0; i < std::min(GridCursor::kCells, grid.count - grid.first); ++i) {
        const ScratchEntry entry = VeskTemp::temp_array_ta_2.at(grid.first + i);
        const GridCell cell = describe(entry.id);
        // Cells fill row by row: with two columns, cell 3 stands in the second column, one row or
        // 10 pixels down.
        const float x = look.columnX[i % GridCursor::kColumns];
        const int y = look.top + i / GridCursor::kColumns * kRowHeight;
        const std::uint32_t ink = look.dimmed || cell.struckOut ? kGrey : Ink::kForeground;
        Video::VideoDrawImage(Res::loadimage(iconOf(cell, look)), x + 1.3F, y + 4, kIconScale, kIconScale);
        // Drawn after the icon, so that the cursor's mark lies on top of it.
        if (look.focused && i == grid.cell) Video::VideoFillRectangle(x + 2.5F, y + 5, kMark, kMark);
        if (entry.value == 1) Video::VideoDrawStringSingleLine("✓", x + 0.5F, y - 1.4F, ink, 11, Align::kLeft);
        drawTexts(cell, x, y, ink);
    }
}

void UI::DrawList(const Words& words, const ListCursor& category, const GridCursor& grid, bool gridFocused,
                  DrawListType type) {
    constexpr int kDividerX = 24;
    constexpr int kHeight = kCategoryRows * Video::SMALL_LINE_H + 2;
    Video::VideoClear();
    DrawFrame(TITLE_X - 2, SYSTEM_MENU_Y, Video::kWidth - TITLE_X + 1, kHeight);
    Video::VideoDrawLine(kDividerX, SYSTEM_MENU_Y, kDividerX, SYSTEM_MENU_Y + kHeight);
    drawCategories(words, category);
    // The second column starts at 25 + 66 = 91. Any type other than the skills and the box is
    // described as the bag.
    DrawCells(grid, {{kDividerX + 1, kDividerX + 1 + kCellWidth}, SYSTEM_MENU_Y, gridFocused},
              type == DLT_SKILL    ? skillCell
              : type == DLT_EXTBOX ? boxCell
                                   : bagCell);
}

void UI::ClearListFooter() {
    Video::VideoClearRect(kListFooterX, kListFooterY, 145, Video::kHeight - kListFooterY);
}
