/*
 * Gives the time in UTC and in the device's zone, a monotonic count of seconds, and zone names and
 * offsets. Each reading comes from the system clocks until UseVirtual switches to counters that
 * move only through Advance. Local times are derived from UTC with ICU's offsets, so they follow
 * the virtual clock too.
 */
#include "platform/clock.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace Nimbra::Platform {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualNow = 0;
std::atomic<int64_t> virtualElapsed = 0;
// Zero point of Monotonic, whose real readings are seconds since this was initialized.
const auto started = std::chrono::steady_clock::now();

/// Finding the zone reads the disk, so it is kept for as long as the TZ variable stays the same.
std::shared_ptr<const icu::TimeZone> DeviceZone() {
    static std::mutex mutex;
    static std::shared_ptr<const icu::TimeZone> zone;
    static std::string zoneVariable;

    // Guards the cached zone and its variable together, so that no thread sees one without the
    // other.
    const std::lock_guard lock(mutex);
    const char* variable = std::getenv("TZ");
    if (const std::string current = variable ? variable : ""; !zone || current != zoneVariable) {
        zone.reset(icu::TimeZone::detectHostTimeZone());
        zoneVariable = current;
    }
    // The caller shares ownership, so its zone survives if another call replaces the cached one.
    return zone;
}

// `isLocal` says whether `time` is read as local time or UTC. The offset adds the standard and
// summer parts: one hour of each gives two.
TimeSpan OffsetIn(const icu::TimeZone& zone, DateTime time, bool isLocal) {
    int32_t standard = 0;
    int32_t summer = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone.getOffset(static_cast<UDate>(time.ToUnixMilliseconds()), isLocal, standard, summer, status);
    return TimeSpan::FromMilliseconds(standard + summer);
}

}  // namespace

DateTime Clock::UtcNow() {
    if (isVirtual) return DateTime(virtualNow);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Clock::LocalNow() { return ToLocal(UtcNow()); }

double Clock::Monotonic() {
    if (isVirtual) return TimeSpan(virtualElapsed).TotalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

DateTime Clock::ToLocal(DateTime utc) { return utc + LocalOffset(utc); }
// The offset is looked up by local time, since UTC is not known yet. With an offset of two hours,
// 14:00 becomes 12:00.
DateTime Clock::ToUtc(DateTime local) { return local - OffsetIn(*DeviceZone(), local, true); }

std::string Clock::LocalZone() {
    icu::UnicodeString id;
    std::string name;
    return DeviceZone()->getID(id).toUTF8String(name);
}

std::string Clock::LocalZoneName(std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    icu::UnicodeString display;
    std::string name;
    // `false` asks for the standard name, so the result does not change in summer.
    return DeviceZone()->getDisplayName(false, icu::TimeZone::LONG, locale, display).toUTF8String(name);
}

TimeSpan Clock::LocalOffset(DateTime utc) { return OffsetIn(*DeviceZone(), utc, false); }

std::optional<TimeSpan> Clock::ZoneOffset(std::string_view zone, DateTime utc) {
    const std::unique_ptr<icu::TimeZone> found(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    // ICU answers an unrecognized name with its unknown zone rather than null, which would
    // otherwise pass as an offset of zero.
    if (*found == icu::TimeZone::getUnknown()) return std::nullopt;
    return OffsetIn(*found, utc, false);
}

void Clock::UseVirtual(DateTime utc) {
    // The time is set before the flag, so a thread that sees the virtual clock switched on also
    // sees its time.
    virtualNow = utc.Ticks();
    isVirtual = true;
}

bool Clock::IsVirtual() { return isVirtual; }

void Clock::Advance(TimeSpan span) {
    virtualNow += span.Ticks();
    // A negative span sets back the time of day but not the monotonic count. After +10 and then -4
    // seconds, UtcNow has moved by 6 and Monotonic by 10.
    if (span > TimeSpan::Zero()) virtualElapsed += span.Ticks();
}

}  // namespace Nimbra::Platform
