/*
 * Checks dates, time zones, the clock and the random source against fixed results, and zone names
 * against ICU itself. Local time depends on TZ, which a test sets and then makes known with tzset
 * before it asks the clock. The zone, the virtual time and the random seed belong to the whole
 * process and outlast a test, so each test has to set the ones it relies on.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "platform/clock.h"
#include "platform/random.h"

namespace Nimbra::Platform {
namespace {

/// ICU's own long name for the zone in that language, for its standard time or its summer time. The wording changes
/// from one version of ICU to the next.
std::string IcuZoneName(const char* zone, const char* language, bool isSummer = false) {
    // ICU hands over ownership of the zone, hence the unique_ptr. For an unknown id it returns a
    // zone named as unknown, not null.
    const std::unique_ptr<icu::TimeZone> found(icu::TimeZone::createTimeZone(zone));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString display;
    std::string name;
    found->getDisplayName(isSummer, icu::TimeZone::LONG, icu::Locale::forLanguageTag(language, status), display);
    return display.toUTF8String(name);
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
    const DateTime leap(2028, 2, 29, 13, 4, 5, 60);
    // Quoted text and a character after a backslash are copied as they are, so 'day' and \d are
    // not read as parts of the date.
    EXPECT_EQ(leap.Format("dddd d MMM yy, h:mm tt .fff 'day' \\d"), "Tuesday 29 Feb 28, 1:04 PM .060 day d");
    EXPECT_EQ(leap.AddYears(1).ToString(), "2029-02-28 13:04:05");
    // Two months back is 29 December 2027, the third day from the end of a year of 365 days.
    EXPECT_EQ(leap.AddMonths(-2).DayOfYear(), 363);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'898'586'000), DateTime(2030, 3, 1, 9));
    // One millisecond before the epoch belongs to second -1; cutting off toward zero would give 0.
    EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(-1).ToUnixSeconds(), -1);
    // Going past either end of the calendar stops at its last or first second instead of
    // overflowing.
    EXPECT_EQ(leap.AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).ToString(), "-1.02:03:04");
}

TEST(DateTime, ParsesExactlyOrLeniently) {
    const DateTime evening(2030, 3, 1, 21, 5, 9);
    EXPECT_EQ(DateTime::ParseExact("2030-03-01 21:05:09", "yyyy-MM-dd HH:mm:ss"), evening);
    EXPECT_EQ(DateTime::ParseExact("Mar 1 30 9:05:09 PM", "MMM d yy h:mm:ss tt"), evening);
    // Each misses the pattern in one way: month 13, 29 February in a common year, a month of one
    // digit, hour 24, a space left over, no text at all.
    for (const char* text :
         {"2030-13-01 00:00", "2030-02-29 00:00", "2030-3-01 00:00", "2030-03-01 24:00", "2030-03-01 00:00 ", ""}) {
        EXPECT_EQ(DateTime::ParseExact(text, "yyyy-MM-dd HH:mm"), std::nullopt) << text;
    }
    // The last one carries an offset: 06:05:09 on 2 March at +09:00 is 21:05:09 on 1 March in UTC.
    for (const char* text : {"2030/3/1 21:05:09", "03/01/2030 9:05:09 pm", "2030-03-02T06:05:09.000+09:00"}) {
        EXPECT_EQ(DateTime::Parse(text), evening) << text;
    }
    EXPECT_EQ(DateTime::Parse("2030-03-01"), evening.Date());
    EXPECT_EQ(DateTime::Parse("soon"), std::nullopt);
}

TEST(Clock, VirtualTimeMovesOnlyWhenToldAndKnowsSummerTime) {
    setenv("TZ", "Europe/Madrid", 1);
    tzset();
    // The virtual time is given in UTC, so 9:00 is 10:00 in Madrid in winter.
    Clock::UseVirtual(DateTime(2030, 3, 1, 9));
    const double start = Clock::Monotonic();
    EXPECT_EQ(Clock::LocalNow(), DateTime(2030, 3, 1, 10));

    // 31 days of March, 30 of April and 31 of May lead to 1 June, when summer time makes the
    // offset two hours: 11:00.
    Clock::Advance(TimeSpan::FromDays(92));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2030, 6, 1, 11));
    EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), Clock::UtcNow());
    EXPECT_EQ(Clock::Monotonic() - start, 92 * 86400);
    EXPECT_EQ(Clock::ZoneOffset("Nowhere/Land", Clock::UtcNow()), std::nullopt);
    // If ICU had one name for both halves of the year, the next check could not tell which of them
    // the clock uses.
    ASSERT_NE(IcuZoneName("Europe/Madrid", "en-US"), IcuZoneName("Europe/Madrid", "en-US", true));
    EXPECT_EQ(Clock::LocalZoneName("en-US"), IcuZoneName("Europe/Madrid", "en-US")) << "in summer too";
}

TEST(Clock, ZonesAreNamedInTheGivenLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"Etc/UTC", "en-US"},
        {"Asia/Seoul", "en-US"},
        {"Asia/Seoul", "ko-KR"},
    };
    std::set<std::string> names;
    for (const auto& [zone, language] : cases) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(Clock::LocalZoneName(language), IcuZoneName(zone, language)) << zone << " in " << language;
        EXPECT_EQ(Clock::LocalZone(), zone);
        names.insert(IcuZoneName(zone, language));
    }
    EXPECT_EQ(names.size(), std::size(cases)) << "each case tells the zone or the language apart";
}

TEST(Random, ASeedReplaysTheDrawsButNotTheSecureBytes) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers;
        // The upper end is left out: Range(-1, 2) draws -1, 0 or 1, as the set below shows.
        for (int count = 0; count < 100; ++count) numbers.push_back(Random::Range(-1, 2));
        return std::pair(numbers, Random::SecureBytes(16));
    };
    const auto [numbers, bytes] = draw();
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    // Each call of draw seeds again, so the numbers repeat while the secure bytes differ.
    EXPECT_EQ(draw().first, numbers);
    EXPECT_NE(draw().second, bytes);
}

}  // namespace
}  // namespace Nimbra::Platform
