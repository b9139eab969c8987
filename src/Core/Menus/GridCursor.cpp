/*
 * Moves a mark through a two-column list and scrolls by whole rows, so first stays a multiple of
 * kColumns.
 */
#include "Core/Menus/GridCursor.h"

#include <algorithm>

#include "Core/Shell/Keys.h"

bool GridCursor::move(int key) {
    if (!(key & Key::kArrows) || count < 1) return false;
    const int last = count - 1;
    const int column = cell % kColumns;
    if (key & Key::kUp) {
        // Lands on the last entry of the same column: with 7 entries, index 6 on the left and 5 on
        // the right.
        inTopRow() ? wrapTo(last - (last - column) % kColumns) : stepTo(index() - kColumns);
    } else if (key & Key::kLeft) {
        index() == 0 ? wrapTo(last) : stepTo(index() - 1);
    } else if (const int next = index() + (key & Key::kDown ? kColumns : 1); next <= last) {
        stepTo(next);
    } else {
        first = 0;
        cell = key & Key::kDown ? column : 0;
    }
    return true;
}

void GridCursor::stepTo(int entry) {
    if (entry < first) first -= kColumns;
    if (entry >= first + kCells) first += kColumns;
    cell = entry - first;
}

void GridCursor::wrapTo(int entry) {
    // Adding the odd entry keeps rows whole: 15 entries put first at 4.
    first = std::max(count - kCells + count % kColumns, 0);
    cell = entry - first;
}

void GridCursor::resize(int newCount) {
    count = newCount;
    if (count < 1) return rewind();
    while (index() >= count) {
        if (cell > 0) {
            --cell;
        } else {
            first -= kColumns;
        }
    }
}
