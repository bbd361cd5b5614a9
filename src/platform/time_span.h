/*
 * Keeps a length of time as one signed 64-bit count, from which every field and total is worked
 * out on demand. The constructors add up whole fields, while the From functions take fractions and
 * go through Scaled, which rounds and bounds them. Adding, subtracting and negating work on the
 * bare count without a range check.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbra::Platform {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    // The units are 64-bit so that products with int fields are too: a day is 864,000,000,000
    // ticks, far beyond 32 bits.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Fields need not stay within their usual range and may differ in sign: 90 minutes make an
    // hour and a half, and 1 day with -1 hours makes 23 hours.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromDays(double days) { return Scaled(days, TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return Scaled(hours, TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Scaled(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Scaled(seconds, TicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(double amount) { return Scaled(amount, TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return ticks; }
    // The fields truncate toward zero and carry the sign of the whole: -90 seconds give Minutes()
    // -1 and Seconds() -30. Days do not wrap, so 36 hours are 1 day and 12 hours.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    // Converts before dividing to keep the fraction: 90 minutes are 1.5 in TotalHours but 1 in
    // Hours.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    /// The length without its sign.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// The fields d, h, m, s and f, without the sign; a backslash quotes the next character.
    std::string Format(std::string_view pattern) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    /// Rounds to a tick. The limit is above the span between any two dates, and keeps sums from overflowing.
    static constexpr TimeSpan Scaled(double amount, int64_t unit) {
        // Two spans at the limit add up to 8e18, still below the 64-bit maximum of about 9.22e18.
        constexpr double limit = 4e18;
        const double scaled = amount * static_cast<double>(unit);
        // Only NaN differs from itself. It would slip through both comparisons below and reach a
        // cast that is undefined for it.
        if (scaled != scaled) return {};
        const double bounded = scaled > limit ? limit : scaled < -limit ? -limit : scaled;
        // The cast truncates, so half a tick is added away from zero first: 2.5 becomes 3 and -2.5
        // becomes -3.
        return TimeSpan(static_cast<int64_t>(bounded < 0 ? bounded - 0.5 : bounded + 0.5));
    }

    int64_t ticks = 0;
};

}  // namespace Nimbra::Platform
