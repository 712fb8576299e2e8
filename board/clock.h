// Time and the date reach the game through Clock, as randomness does through RandomSource, so
// that tests hand it a fake one and never wait for a real clock.
#pragma once

#include <cstdint>

namespace tovrin {

// A day of the Gregorian calendar: month 1..12, day 1..31.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
};
// Whether d is a day that exists (no 30 February), between the years 1 and 9999.
bool isDate(Date d);
// Days since 1 January 1970, negative before; and back.
std::int64_t dayNumber(Date d);
Date dateOfDay(std::int64_t days);

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start that never goes back: a monotonic clock, never the
    // wall clock, which jumps.
    virtual std::int64_t nowMs() = 0;
    // The player's local calendar date.
    virtual Date today() = 0;
};

// std::chrono::steady_clock, and the date from the system's clock and time zone.
class SteadyClock final : public Clock {
public:
    std::int64_t nowMs() override;
    Date today() override;
};

// The one steady clock the game shares.
Clock& steadyClock();

} // namespace tovrin
