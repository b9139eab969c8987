/*
 * Judges whether the device's clock and network allow an online activity, and turns the corrected
 * time into the day, weekday and week numbers that the counters store. The day of the year,
 * weekday and week follow the local calendar, while the running day number counts from a fixed
 * moment.
 */
#include <cmath>

#include "Core/Player/DataSync.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/NetTaskExt.h"
#include "Platform/Device/Clock.h"

bool NetTaskExt::p_checkLocalTime() {
    constexpr int kMostSecondsOff = 600;
    return saturate(std::abs(SafeStore::timeOfNow() - SafeStore::systemTimeOfNow())) <= kMostSecondsOff;
}

bool NetTaskExt::p_checkNetwork() {
    return DataSync::networkConnetType() > 0;
}

bool NetTaskExt::p_checkLocalTimeAndNetwork(const std::string& name, const Continuation& done) {
    // A wrong clock is reported ahead of a missing network, so one tip names one cause.
    const bool clockIsRight = p_checkLocalTime();
    if (clockIsRight && p_checkNetwork()) return true;
    UI::DrawTip((clockIsRight ? "网络连接异常，" : "系统时间异常，") + name, done ? done : UI::ThenRepaintMap);
    return false;
}

int NetTaskExt::p_getFactDateDaysInYear() {
    return platform::localCalendar(SafeStore::secondsOfNow()).dayOfYear;
}

int NetTaskExt::p_getFactDaysForm2017() {
    constexpr std::int64_t kFirstMidnight = 1509465600;
    constexpr int kSecondsPerDay = 86400;
    return saturate((SafeStore::secondsOfNow() - kFirstMidnight) / kSecondsPerDay);
}

int NetTaskExt::p_getFactDateDaysInWeek() {
    const int weekday = platform::localCalendar(SafeStore::secondsOfNow()).weekday;
    return weekday == 0 ? 7 : weekday;
}

int NetTaskExt::p_getFactDateWeeksInYear() {
    // Days before the year's first Monday fall in week 0. If 1 January is a Sunday, (0 + 8 - 7) /
    // 7 is 0, and the Monday after it gives (1 + 8 - 1) / 7, which is 1.
    return (p_getFactDateDaysInYear() + 8 - p_getFactDateDaysInWeek()) / 7;
}
