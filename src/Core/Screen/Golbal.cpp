/*
 * Counts open tips, lowering the count before tipClosed runs so that its handler sees the new
 * value.
 */
#include "Core/Screen/Golbal.h"

#include <algorithm>

#include "Core/Screen/ScreenPoints.h"

int Golbal::addTip() {
    return ++curTips;
}

int Golbal::removeTip() {
    curTips = std::max(curTips - 1, 0);
    screen::tipClosed();
    return curTips;
}
