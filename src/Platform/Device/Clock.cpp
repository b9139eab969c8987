/*
 * Reads time in microseconds, either from the system or from a stepped clock kept in three
 * atomics, and derives seconds, milliseconds and uptime from it. useSteppedClock has to come
 * before advanceClock, because it sets the elapsed time back to zero. The calendar conversions
 * share two helpers that take the C library function as an argument, which is all that tells local
 * time from UTC.
 */
#include "Platform/Device/Clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr int kFirstTmYear = 1900;
/// The stepped machine restarts at fixed moments this far apart, so its uptime runs on from one launch to the next.
constexpr std::int64_t kSteppedRebootPeriod = 10'000'000 * kMicrosPerSecond;

std::atomic<bool> g_stepped = false;
std::atomic<std::int64_t> g_steppedStart = 0;
std::atomic<std::int64_t> g_steppedElapsed = 0;

std::int64_t systemMicros(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * kMicrosPerSecond + now.tv_nsec / 1000;
}

std::int64_t unixMicros() {
    return g_stepped ? g_steppedStart + g_steppedElapsed : systemMicros(CLOCK_REALTIME);
}

CalendarTime toCalendar(std::int64_t time, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t moment = time;
    std::tm parts{};
    // A moment whose year does not fit gives the default, 1 January 1970.
    if (convert(&moment, &parts) == nullptr) return {};
    return {.year = parts.tm_year + kFirstTmYear,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .weekday = parts.tm_wday,
            .dayOfYear = parts.tm_yday};
}

// Weekday and day of the year are not passed on, as the conversion ignores them. Month 13 becomes
// tm_mon 12, which is January of the next year.
std::int64_t fromCalendar(const CalendarTime& calendar, std::time_t (*convert)(std::tm*)) {
    std::tm parts{};
    parts.tm_year = calendar.year - kFirstTmYear;
    parts.tm_mon = calendar.month - 1;
    parts.tm_mday = calendar.day;
    parts.tm_hour = calendar.hour;
    parts.tm_min = calendar.minute;
    parts.tm_sec = calendar.second;
    // Lets mktime find out from the date whether daylight saving applies.
    parts.tm_isdst = -1;
    return convert(&parts);
}

}  // namespace

std::int64_t unixTime() {
    return unixMicros() / kMicrosPerSecond;
}

std::int64_t unixTimeMillis() {
    return unixMicros() / 1000;
}

// A stepped start of 1,700,000,123 leaves 123 after the division by 10,000,000 seconds, so uptime
// begins at 123.
double uptime() {
    const std::int64_t micros =
        g_stepped ? g_steppedStart % kSteppedRebootPeriod + g_steppedElapsed : systemMicros(CLOCK_BOOTTIME);
    return static_cast<double>(micros) / kMicrosPerSecond;
}

CalendarTime localCalendar(std::int64_t time) {
    return toCalendar(time, localtime_r);
}

CalendarTime utcCalendar(std::int64_t time) {
    return toCalendar(time, gmtime_r);
}

std::int64_t fromLocalCalendar(const CalendarTime& calendar) {
    return fromCalendar(calendar, std::mktime);
}

std::int64_t fromUtcCalendar(const CalendarTime& calendar) {
    return fromCalendar(calendar, timegm);
}

std::int64_t standardZoneOffset() {
    // tzset has to run first, as it fills in timezone. That counts seconds west of UTC, hence the
    // sign: eight hours east is -28800 there and 28800 here. The result is computed once and kept.
    static const std::int64_t offset = (tzset(), -timezone);
    return offset;
}

void useSteppedClock(std::int64_t start) {
    g_steppedStart = start * kMicrosPerSecond;
    g_steppedElapsed = 0;
    // Set last, so that a thread that sees the flag also finds the new start.
    g_stepped = true;
}

void advanceClock(double seconds) {
    // Rounded to the nearest microsecond: a sixtieth of a second adds 16,667.
    g_steppedElapsed += std::llround(seconds * kMicrosPerSecond);
}

}  // namespace platform
