#pragma once

#include "game/Common/Storage/TimeSpan.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

// A calendar moment as the store keeps it: 100-nanosecond ticks since 0001-01-01 00:00:00, with no
// time zone attached (the moment is stored as it was passed in). Tick 0 is the store's zero date.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}
    // Proleptic Gregorian calendar; month 1..12, day 1..31.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The moment of a clock reading, its fields taken as they are (a system_clock reading is UTC).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);

    constexpr std::int64_t Ticks() const { return _ticks; }
    std::chrono::system_clock::time_point ToTimePoint() const;

    constexpr DateTime AddSeconds(double seconds) const {
        return DateTime(_ticks + static_cast<std::int64_t>(seconds * kTicksPerSecond));
    }
    constexpr DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    // "yyyy-MM-dd", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd HH:mm:ss" ("T" may stand for the blank, a
    // final "Z" is allowed); nullopt for anything else, a date that does not exist included.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }

    // The wall clock. Without a clock set, the system clock (Now in the machine's time zone);
    // simulated runs and tests set one, and then Now and UtcNow read the same moment.
    static DateTime UtcNow();
    static DateTime Now();

    using Clock = std::function<DateTime()>;
    // Returns the previous clock; an empty one goes back to the system clock.
    static Clock SetClock(Clock utcNow);

private:
    std::int64_t _ticks = 0;
};

} // namespace Quillon
