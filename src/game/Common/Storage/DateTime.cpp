#include "game/Common/Storage/DateTime.h"

#include <cstdio>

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
    if (ticks % kTicksPerDay < 0) {
        --days;
    }
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::year(1) / 1 / 1) +
                                       std::chrono::days(days));
}

std::int64_t TicksOfDay(std::int64_t ticks) {
    std::int64_t rest = ticks % kTicksPerDay;
    return rest < 0 ? rest + kTicksPerDay : rest;
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const std::int64_t days = (date - std::chrono::sys_days(std::chrono::year(1) / 1 / 1)).count();
    return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point) {
    const auto sinceEpoch = std::chrono::duration_cast<TickDuration>(point.time_since_epoch()).count();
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
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

} // namespace Quillon
