/*
 * Converts between a tick count starting at 0001-01-01 00:00:00 and calendar fields, system time
 * points and text. FromCivil builds the count, and the accessors split it again on each call
 * through CivilOf for the date and TicksOfDay for the time. Current time comes from a replaceable
 * clock that falls back to the system's.
 */
#include "game/Common/Storage/DateTime.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace Quillon {

namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr std::int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;

// Days from 0001-01-01 to 1970-01-01.
const std::int64_t kUnixEpochDays = (std::chrono::sys_days(std::chrono::year(1970) / 1 / 1) -
                                     std::chrono::sys_days(std::chrono::year(1) / 1 / 1))
                                        .count();

std::chrono::year_month_day CivilOf(std::int64_t ticks) {
    std::int64_t days = ticks / kTicksPerDay;
    // Division truncates towards zero, so a negative count with a remainder needs one day less:
    // tick -1 belongs to the day before 0001-01-01, not to that day.
    if (ticks % kTicksPerDay < 0) {
        --days;
    }
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::year(1) / 1 / 1) +
                                       std::chrono::days(days));
}

std::int64_t TicksOfDay(std::int64_t ticks) {
    std::int64_t rest = ticks % kTicksPerDay;
    // Matches the rounding in CivilOf: tick -1 becomes the last tick of its day, so the hour reads
    // 23 and not a negative number.
    return rest < 0 ? rest + kTicksPerDay : rest;
}

DateTime::Clock& InstalledClock() {
    // A local static is built on first use, so the clock can be reached from other static
    // initialisers. An empty clock means system time.
    static DateTime::Clock clock;
    return clock;
}

} // namespace

DateTime DateTime::UtcNow() {
    if (const Clock& clock = InstalledClock()) {
        return clock();
    }
    return FromTimePoint(std::chrono::system_clock::now());
}

DateTime DateTime::Now() {
    // An installed clock is returned as is, with no zone offset, so Now and UtcNow then agree.
    if (const Clock& clock = InstalledClock()) {
        return clock();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    // Both conversions start from the same instant, so their difference is purely the zone offset.
    // Comparing full dates keeps it right across midnight: 00:30 on 1 January locally against
    // 23:30 on 31 December in UTC gives one hour.
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // The zone's offset now: the local fields read as if they were UTC, minus the UTC fields.
    const DateTime localFields = FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                           local.tm_hour, local.tm_min, local.tm_sec);
    const DateTime utcFields =
        FromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return UtcNow() + (localFields - utcFields);
}

DateTime::Clock DateTime::SetClock(Clock utcNow) {
    // Hands back the previous clock, so a caller can restore it afterwards.
    return std::exchange(InstalledClock(), std::move(utcNow));
}

// Does no range checks: an hour of 24 simply lands on the next day. Parse validates its fields
// before calling this.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const std::int64_t days = (date - std::chrono::sys_days(std::chrono::year(1) / 1 / 1)).count();
    // 01:02:03 becomes (1 * 60 + 2) * 60 + 3 = 3723 seconds on top of the whole days.
    return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point) {
    const auto sinceEpoch = std::chrono::duration_cast<TickDuration>(point.time_since_epoch()).count();
    // The system clock counts from 1970, so the days from year 1 up to then are added; ToTimePoint
    // subtracts the same amount.
    return DateTime(kUnixEpochDays * kTicksPerDay + sinceEpoch);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    const TickDuration sinceEpoch(_ticks - kUnixEpochDays * kTicksPerDay);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

int DateTime::Year() const {
    return static_cast<int>(CivilOf(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(_ticks).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TicksOfDay(_ticks) / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(TicksOfDay(_ticks) / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TicksOfDay(_ticks) / kTicksPerSecond % 60);
}

std::string DateTime::ToString() const {
    char text[32];
    // Fractions of a second are dropped. For years 1 to 9999 the result has the 19-character form
    // that Parse accepts.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

} // namespace Quillon

namespace Quillon {

// Accepts a date alone, or a date and a time separated by a space or 'T', with optional seconds. A
// closing 'Z' is dropped without any conversion; fractions and numeric offsets give nullopt.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Reads exactly `count` digits, so signs and blanks fail, and the short fixed widths keep the
    // int from overflowing.
    auto digits = [&](std::size_t at, std::size_t count, int& out) {
        if (at + count > text.size()) {
            return false;
        }
        out = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    // The length test must stay first, since the separators at 4 and 7 are read without a check of
    // their own.
    const bool dateOk = text.size() >= 10 && digits(0, 4, year) && text[4] == '-' && digits(5, 2, month) &&
                        text[7] == '-' && digits(8, 2, day);
    if (!dateOk) {
        return std::nullopt;
    }
    if (text.size() > 10) {
        const bool timeOk = (text[10] == ' ' || text[10] == 'T') && digits(11, 2, hour) &&
                            text.size() >= 16 && text[13] == ':' && digits(14, 2, minute);
        if (!timeOk) {
            return std::nullopt;
        }
        // Beyond 16 characters only the full 19 will do, so a cut-off "12:30:4" is rejected.
        if (text.size() > 16 && !(text.size() == 19 && text[16] == ':' && digits(17, 2, second))) {
            return std::nullopt;
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. Year 0
    // needs its own test because chrono accepts it. A leap second written as 60 is refused.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return FromCivil(year, month, day, hour, minute, second);
}

} // namespace Quillon
