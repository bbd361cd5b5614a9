/*
 * Converts between a tick count and calendar fields or Unix time, and does month and year
 * arithmetic. Ticks are turned into days since 1970 for the chrono calendar and back again.
 * Amounts are clamped before they are multiplied, and the DateTime constructor clamps the
 * resulting ticks, so results stay within the years 1 to 9999.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>

namespace Nimbra::Platform {
namespace {

constexpr int64_t kEpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;
constexpr int kLastYear = 9999;

std::chrono::sys_days DayOf(DateTime time) {
    // Ticks are never negative, so the division rounds down to midnight; days before 1970 come out
    // negative.
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - kEpochDay));
}

std::chrono::year_month_day CalendarOf(DateTime time) { return DayOf(time); }

DateTime FirstOfMonth(int64_t year, int64_t month) {
    // Counting in months lets a month outside 1 to 12 carry into the year: month 14 of 2023 is
    // 24289, which gives February 2024. The clamp runs from January of year 1 to December 9999.
    const int64_t months = std::clamp<int64_t>(year * 12 + month - 1, 12, kLastYear * 12 + 11);
    const std::chrono::sys_days day =
        std::chrono::year(static_cast<int>(months / 12)) / static_cast<int>(months % 12 + 1) / 1;
    return DateTime((day.time_since_epoch().count() + kEpochDay) * TimeSpan::TicksPerDay);
}

/// Counts whole units since 1970, rounding down.
int64_t SinceEpoch(DateTime time, int64_t unit) { return time.Ticks() / unit - DateTime::UnixEpoch().Ticks() / unit; }

DateTime AfterEpoch(int64_t amount, int64_t unit) {
    const int64_t limit = DateTime::MaxValue().Ticks() / unit;
    // Clamping first keeps the product within 64 bits.
    return DateTime::UnixEpoch().AddTicks(std::clamp(amount, -limit, limit) * unit);
}

}  // namespace

// The day is added as a span, so 31 February 2023 becomes 3 March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : DateTime(FirstOfMonth(year, month)
                   .AddDays(day - 1.0)
                   .AddHours(hour)
                   .AddMinutes(minute)
                   .AddSeconds(second)
                   .AddMilliseconds(millisecond)) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The month is tested before DaysInMonth, which needs one from 1 to 12.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return AfterEpoch(seconds, TimeSpan::TicksPerSecond); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return AfterEpoch(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return int(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarOf(*this).day())); }
int DateTime::DayOfYear() const { return (*this - FirstOfMonth(Year(), 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
    // The encoding counts from Sunday as 0, and the order of the enum must match it.
    return static_cast<Platform::DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

int64_t DateTime::ToUnixSeconds() const { return SinceEpoch(*this, TimeSpan::TicksPerSecond); }
int64_t DateTime::ToUnixMilliseconds() const { return SinceEpoch(*this, TimeSpan::TicksPerMillisecond); }

DateTime DateTime::AddMonths(int amount) const {
    const DateTime first = FirstOfMonth(Year(), int64_t{Month()} + amount);
    // 31 January 2024 plus one month takes the smaller of 31 and 29, giving 29 February at the
    // same time of day.
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

DateTime DateTime::AddYears(int amount) const { return AddMonths(std::clamp(amount, -kLastYear, kLastYear) * 12); }

}  // namespace Nimbra::Platform
