/*
 * Steps a mark through a list and scrolls the view once the mark stands at its edge.
 */
#include "Core/Toolkit/ListCursor.h"

#include <algorithm>

#include "Core/Shell/Keys.h"

void ListCursor::up() {
    if (row > 0) {
        --row;
    } else if (top > 0) {
        --top;
    } else {
        // With 10 entries in 3 rows the wrap gives top 7 and row 2; an empty list gives 0 and 0.
        top = std::max(count - rows, 0);
        row = std::max(count - 1 - top, 0);
    }
}

void ListCursor::down() {
    if (atLast()) {
        top = row = 0;
    } else {
        ++(row < rows - 1 ? row : top);
    }
}

bool ListCursor::move(int key) {
    if (key & Key::kUp) {
        up();
    } else if (key & Key::kDown) {
        down();
    }
    return (key & (Key::kUp | Key::kDown)) != 0;
}

void ListCursor::resize(int newCount) {
    count = newCount;
    // The limit for row depends on top, so top is settled first.
    top = std::clamp(top, 0, std::max(count - rows, 0));
    row = std::clamp(row, 0, std::max(count - 1 - top, 0));
}
