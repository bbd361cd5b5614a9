/*
 * Feeds event parameters to the choice of title picture at one fixed moment and checks the name,
 * position and anchor that come back. An entry is JSON text: start, end, four numbers and perhaps
 * an anchor, under a key that names the picture. Broken entries must be passed over without
 * spoiling the sound ones.
 */
#include "game_flow/title/title_picture.h"

#include <gmock/gmock.h>

#include "web_service/event/cloud_event.h"

namespace Nimbra::Title {
namespace {

const Platform::DateTime kNow(2030, 3, 1, 12);

// The default end equals kNow, so the entries that use it also check that the last second still
// counts.
std::string Entry(const std::string& rest, const std::string& end = "2030-03-01 12:00:00") {
    return R"(["2030-03-01 00:00:00", ")" + end + "\", " + rest + "]";
}

const std::string kPlace = R"("10", "-20.5", "1", "2")";

// The event lives only for this call, so the result must not refer to it. The default event end is
// kNow as well, which still counts as running.
TitlePicture Choose(Event::CloudEvent::Dictionary entries, Platform::DateTime eventEnd = kNow) {
    Event::CloudEvent event;
    event.EndTime = eventEnd;
    event.Parameters = std::move(entries);
    return ChooseTitlePicture(&event, kNow);
}

TEST(TitlePicture, TheFirstSoundEntryInItsWindowWins) {
    const auto picture = Choose({{"over", Entry(kPlace, "2030-03-01 11:59:59")},
                                 {"no json", "["},
                                 {"bad date", Entry(kPlace, "soon")},
                                 {"short", Entry(R"("1", "1")")},
                                 {"bad number", Entry(R"("left", "1", "1", "1")")},
                                 {"1,spring/thaw", Entry(kPlace)},
                                 {"later", Entry(kPlace)}});
    // The part before the comma is no picture name, and the slash separates alternatives of which
    // either may be chosen.
    EXPECT_THAT(picture.name, testing::AnyOf("spring", "thaw"));
    ASSERT_TRUE(picture.logo);
    EXPECT_EQ(picture.logo->position, (Platform::Vector2{10, -20.5f}));
    EXPECT_EQ(picture.logo->anchor, (Platform::Vector2{0.5f, 0.5f}));
}

TEST(TitlePicture, AnEndedEventGivesTheOrdinaryPicture) {
    // One second past its end the event no longer counts, though the entry itself is still in its
    // window.
    const auto picture = Choose({{"spring", Entry(kPlace)}}, kNow.AddSeconds(-1));
    EXPECT_EQ(picture.name, "main_title");
    EXPECT_FALSE(picture.logo);
}

// Names work in either case and a number stands for a place, "3" being the middle of the left
// edge. "MAX" gives the corner at zero, whereas an unknown word falls back to the centre, like an
// entry without an anchor.
TEST(TitlePicture, AnchorsGoByNameOrNumber) {
    const std::pair<std::string, Platform::Vector2> anchors[]{{"bottom_right", {1, 0}},
                                                              {"TOP_CENTER", {0.5f, 1}},
                                                              {"3", {0, 0.5f}},
                                                              {"MAX", {0, 0}},
                                                              {"elsewhere", {0.5f, 0.5f}}};
    for (const auto& [name, point] : anchors) {
        EXPECT_EQ(Choose({{"spring", Entry(kPlace + ", \"" + name + "\"")}}).logo->anchor, point) << name;
    }
}

}  // namespace
}  // namespace Nimbra::Title
