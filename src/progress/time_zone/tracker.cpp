/*
 * Turns the game's UTC time into the player's local time and back, and reads and writes zone
 * offsets as text. The conversions take their offset from one cached value, which is worked out on
 * first use from the signed-in player's stored zone, or from the device's when nobody is signed
 * in.
 */
#include "progress/time_zone/tracker.h"

#include <array>

#include "foundation/localization/locality.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/real_time.h"

namespace Nimbra::TimeZone {

namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;

TimeSpan timeZoneOffset;
bool isTimeZoneSet = false;

// Conversions must come through here, since reading the variable directly could give the zero it
// holds before the first lookup.
TimeSpan Offset() {
    Tracker::TrySetTimeZoneOffset();
    return timeZoneOffset;
}

}  // namespace

DateTime Tracker::GetUtcGameTime(bool skipTime) { return RealTime::GetUtcNow(skipTime); }

std::string Tracker::GetUtcGameTimeString(bool skipTime) { return RealTime::GetUtcNowString(skipTime); }

DateTime Tracker::GetLocalGameTime(bool /*skipTime*/) { return GetUtcGameTime(true) + Offset(); }

DateTime Tracker::ConvertUtcToLocalTime(const std::string& utcText) {
    return RealTime::ParseStringToDate(utcText) + Offset();
}

DateTime Tracker::ConvertUtcToLocalGameTime(const std::string& utcText) { return ConvertUtcToLocalTime(utcText); }

// With an offset of nine hours, 08:00 local becomes 23:00 UTC on the day before.
DateTime Tracker::ConvertLocalToUtcTime(DateTime local) { return local - Offset(); }

// Seconds since midnight of the date's own day; the day itself is dropped.
int Tracker::ConvertUtcSeconds(DateTime date) { return static_cast<int>(date.TimeOfDay().TotalSeconds()); }

std::string Tracker::FormatTimeZoneToStandard(const std::string& zone) {
    return Text::Contains(zone, ":") ? zone : zone + ":00";
}

// Reads hours with optional minutes and seconds: "9" becomes "9:00" and gives nine hours. Anything
// malformed or out of range gives nothing.
std::optional<TimeSpan> Tracker::ParseZone(const std::string& zone) {
    std::string text = Text::Trim(FormatTimeZoneToStandard(zone));
    // The sign is taken off first, as the character test below allows only digits and colons, and
    // is put on the whole span at the end: "-3:30" is minus three and a half hours.
    const bool behindUtc = text.starts_with('-');
    if (behindUtc) text.erase(0, 1);

    const auto fields = Text::Split(text, ':');
    constexpr std::array limits{23, 59, 59};
    std::array<int, 3> numbers{};
    // The field count is tested before the loop, which indexes two arrays of three.
    if (fields.size() > numbers.size() || text.find_first_not_of("0123456789:") != std::string::npos)
        return std::nullopt;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const auto number = Text::ParseInt(fields[index]);
        if (!number || *number > limits[index]) return std::nullopt;
        numbers[index] = *number;
    }
    const TimeSpan span(numbers[0], numbers[1], numbers[2]);
    return behindUtc ? -span : span;
}

// The offset for the present moment, in the text that BoardManager saves as the player's zone and
// ParseZone reads back.
std::string Tracker::GetTimeZoneOffset() { return Clock::LocalOffset(Clock::UtcNow()).ToString(); }

std::string Tracker::GetNiceTimeZoneDisplay() {
    return Text::Format("{0} ({1})", GetTimeZoneOffset(), Clock::LocalZoneName(Localization::Locality::GetLanguage()));
}

void Tracker::TrySetTimeZoneOffset() {
    if (isTimeZoneSet) return;
    const bool signedIn = Manager::IsLoggedIn() && Manager::Player;
    const auto offset = signedIn ? ParseZone(Manager::Player->User->TZ) : ParseZone(GetTimeZoneOffset());
    timeZoneOffset = offset.value_or(TimeSpan::Zero());
    // A zone that does not parse counts as zero for now and leaves the flag off, so the next
    // conversion tries again. A parsed one stays for the life of the process.
    isTimeZoneSet = offset.has_value();
}

}  // namespace Nimbra::TimeZone
