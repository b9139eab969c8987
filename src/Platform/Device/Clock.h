#pragma once

#include <cstdint>

// The game's one source of time: the real clock, or a stepped one that moves only when told. Safe on any thread.
namespace platform {

/// A moment as people write it.
struct CalendarTime {
    int year = 1970;
    int month = 1;  ///< 1-12
    int day = 1;    ///< 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;    ///< 0 is Sunday
    int dayOfYear = 0;  ///< 0 is 1 January
};

/// Whole seconds since 1970 began in UTC.
std::int64_t unixTime();
/// The same in milliseconds.
std::int64_t unixTimeMillis();
/// Seconds since the machine started, sleep included. Setting the date does not move it.
double uptime();

/// The moment in the player's time zone.
CalendarTime localCalendar(std::int64_t time = unixTime());
/// The moment in UTC.
CalendarTime utcCalendar(std::int64_t time = unixTime());
/// The moment a local date and time stand for; fields out of range carry over.
std::int64_t fromLocalCalendar(const CalendarTime& calendar);
/// The moment a UTC date and time stand for; fields out of range carry over.
std::int64_t fromUtcCalendar(const CalendarTime& calendar);
/// How many seconds the local time, without daylight saving, is ahead of UTC.
std::int64_t standardZoneOffset();

/// Stops the clock at Unix time `start`; from now on only advanceClock() moves it.
void useSteppedClock(std::int64_t start);
/// Moves the stepped clock, and its uptime, on.
void advanceClock(double seconds);

}  // namespace platform
