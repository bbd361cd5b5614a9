#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time_span.h"

namespace Nimbra::Platform {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day without a zone, in ticks of 100 ns since 0001-01-01. Arithmetic stops at the years 1 and
/// 9999. Clock converts between UTC and local time.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    /// Fields beyond their range carry over; see FromParts for a checked form.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    /// Nothing when the fields name no real date and time.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads exactly what Format writes for the pattern. Missing date fields are 1, missing time fields 0.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// Reads year-first dates (with "-", "/" or ".") and month-first dates, with an optional time, fraction and AM/PM.
    /// A trailing "Z" or offset gives the time in UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Platform::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// Midnight of the same day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    constexpr DateTime Add(TimeSpan span) const { return *this + span; }
    constexpr DateTime AddTicks(int64_t amount) const { return *this + TimeSpan(amount); }
    constexpr DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    constexpr DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    constexpr DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    constexpr DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    constexpr DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int amount) const;
    DateTime AddYears(int amount) const;

    /// Fields: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f to fffffff, tt. Names are English.
    /// Text in single quotes or after a backslash is literal.
    std::string Format(std::string_view pattern) const;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
};

}  // namespace Nimbra::Platform
