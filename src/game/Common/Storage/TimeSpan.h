#pragma once

#include <compare>
#include <cstdint>

namespace Quillon {

// A length of time in 100-nanosecond ticks, as the difference of two DateTimes. The parts
// (days, hours, ...) carry the sign of the whole, as a clock's remaining time is read.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static constexpr TimeSpan FromSeconds(double seconds) {
        return TimeSpan(static_cast<std::int64_t>(seconds * kTicksPerSecond));
    }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr int Days() const { return static_cast<int>(_ticks / (86400 * kTicksPerSecond)); }
    constexpr int Hours() const { return static_cast<int>(_ticks / (3600 * kTicksPerSecond) % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / (60 * kTicksPerSecond) % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace Quillon
