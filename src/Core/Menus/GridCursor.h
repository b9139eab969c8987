#pragma once

/// The place in a list that is laid out in two columns, six rows at a time, and wraps at every edge.
struct GridCursor {
    static constexpr int kColumns = 2;
    static constexpr int kCells = 12;

    int count = 0;
    int first = 0;  ///< The entry in the top left cell.
    int cell = 0;

    int index() const { return first + cell; }
    bool inTopRow() const { return index() < kColumns; }

    /// Acts on the four arrows; false for any other key.
    bool move(int key);
    void rewind() { first = cell = 0; }
    /// Shows the end of the list and marks `entry` there.
    void wrapTo(int entry);
    /// Takes a new length, stepping back from an entry that has gone.
    void resize(int newCount);

private:
    /// Marks an entry at most a row away, scrolling when it is out of view.
    void stepTo(int entry);
};
