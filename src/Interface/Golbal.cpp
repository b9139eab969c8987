/*
 * Counts the open tips, and removing one stops at zero.
 */
#include "Interface/Golbal.h"

#include <algorithm>

#include "Online/Online.h"

int Golbal::addTip() {
    return ++curTips;
}

int Golbal::removeTip() {
    curTips = std::max(curTips - 1, 0);
    Online::canShowMsg();
    return curTips;
}
