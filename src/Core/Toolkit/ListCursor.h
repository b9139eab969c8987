#pragma once

/// The place in a list that shows a few rows at a time and wraps at both ends.
struct ListCursor {
    int count = 0;
    int rows = 3;
    int top = 0;  ///< The entry in the first row.
    int row = 0;  ///< The row of the mark.

    int index() const { return top + row; }
    /// How many rows hold an entry.
    int shown() const { return count - top < rows ? count - top : rows; }
    bool atLast() const { return index() >= count - 1; }

    void up();
    void down();
    /// Acts on up and down; false for any other key.
    bool move(int key);
    /// Takes a new length, pulling the view and the mark back inside it.
    void resize(int newCount);
};
