#pragma once

/// Counts the open tips and popups, so that an incoming message waits until there is none.
class Golbal {
public:
    static inline int curTips = 0;

    /// Counts one more and returns the count.
    static int addTip();
    /// Counts one fewer, never below 0, gives a waiting message its turn, and returns the count.
    static int removeTip();
};
