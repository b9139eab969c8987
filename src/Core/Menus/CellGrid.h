#pragma once

#include <array>
#include <functional>
#include <string>

#include "Core/Menus/GridCursor.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Shell/Keys.h"
#include "Core/Toolkit/ListCursor.h"

/// What the entries of `UI::DrawList` are slots of.
enum DrawListType { DLT_PACKAGE, DLT_EXTBOX, DLT_SKILL };

/// What one cell of a grid shows.
struct GridCell {
    std::string name;
    std::string count;  ///< Small, after the name.
    std::string note;   ///< Smaller, under the count.
    bool locked = false;
    bool struckOut = false;
};

/// Where a grid's cells stand and how they are marked.
struct GridLook {
    std::array<int, GridCursor::kColumns> columnX;
    int top = 0;
    bool focused = false;
    bool dimmed = false;
};

/// The grids of items and skills over `VeskTemp::temp_array_ta_2`, whose entries are {slot, ticked}. They only draw.
namespace UI {

/// The rows of the category column of `DrawList`.
constexpr int kCategoryRows = 5;
/// The keys that the screens with a grid listen to.
constexpr int kGridKeys = Key::kConfirmOrCancel | Key::kArrows | Key::kRefresh;
/// The left edge of the lines under `DrawList`.
constexpr int kListFooterX = 13;
constexpr int kListFooterY = 65;

/// An item's name, with the word for its enrich level when it has a quality, and that level.
GridCell ItemCell(int item, int quality, int enrichLevel, bool locked);
/// Draws the visible cells; `describe` is asked about each entry's slot.
void DrawCells(const GridCursor& grid, const GridLook& look, const std::function<GridCell(int slot)>& describe);
/// Clears the screen and draws a column of categories and, beside it, the grid of the chosen one.
void DrawList(const Words& words, const ListCursor& category, const GridCursor& grid, bool gridFocused,
              DrawListType type);
/// Clears the lines under `DrawList`.
void ClearListFooter();

}  // namespace UI
