/*
 * Pins the results of small foundation helpers that turn one value into another, together with the
 * singleton base. Most tests hold a table of inputs beside literal results, so a change in
 * rounding, ordering or parsing shows up as a failing row. The picture test alone runs on the game
 * fixture; the others call their helper directly and share no data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "foundation/config/structure/profile_resource_info.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/rows.h"
#include "foundation/formatter.h"
#include "foundation/probability.h"
#include "foundation/qx.h"
#include "foundation/singleton.h"
#include "foundation/utility/custom_xml_serializer.h"
#include "foundation/utility/math.h"
#include "foundation/utility/string_as_numeric_comparer.h"
#include "foundation/validator.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

TEST(Math, DiscountsInSinglePrecision) {
    // 5 at 50 is 2.5 and gives 3, while 9 at 20 is 7.2 and gives 7. Exact arithmetic would make
    // 100 at 70 come to 30, yet 31 is expected, so computing in another precision can change a
    // price.
    const int cases[][3] = {{10, 30, 7}, {5, 50, 3}, {9, 60, 4}, {100, 70, 31}, {9, 20, 7}, {50, 0, 50}, {50, 100, 0}};
    for (const auto& [price, rate, expected] : cases)
        EXPECT_EQ(Utility::Math::RateRoundToInt(price, rate), expected) << price << " at " << rate;
}

TEST(StringAsNumericComparer, SortsNaturally) {
    // In ascending order. Runs of digits compare by value, so a7 precedes a10, and on a tie a007
    // precedes a7. Letters compare without case, which puts A2 between a and a007.
    const std::vector<std::string> sorted{"", "_x", "3", "3_4", "10", "a", "A2", "a007", "a7", "a10", "a_", "aB", "b"};
    for (size_t x = 0; x < sorted.size(); ++x) {
        // Each pair is tried both ways round, and each string against itself, where the comparer
        // must answer false as std::sort and the ordered containers require.
        for (size_t y = 0; y < sorted.size(); ++y)
            EXPECT_EQ(Utility::StringAsNumericComparer()(sorted[x], sorted[y]), x < y) << sorted[x] << " " << sorted[y];
    }
}

TEST(Formatter, MakesOrdinalsAndCleansText) {
    // std::stoi stops at the first letter, so one string supplies both the number and its expected
    // ordinal. 11, 12 and 113 take th in spite of their last digit.
    for (const std::string ordinal : {"0th", "1st", "3rd", "4th", "11th", "12th", "22nd", "101st", "113th"})
        EXPECT_EQ(Formatter::MakeOrdinalNumber(std::stoi(ordinal)), ordinal);
    EXPECT_EQ(Formatter::RemoveBrackets(Formatter::RemoveBlankSpace("[a b]\t\u3000c")), "abc");
}

TEST(Validator, AcceptsOnlyWholeAddresses) {
    for (const char* good : {"a@b.co", "First.Last+x@Mail.Example.org"})
        EXPECT_TRUE(Validator::IsValidEmail(good)) << good;
    // The last case begins with a valid address: a match that stopped at the line break would
    // accept it.
    for (const char* bad : {"", "a@b", "a..b@c.de", "a@-b.co", " a@b.co", "a@b.co\nx"})
        EXPECT_FALSE(Validator::IsValidEmail(bad)) << bad;
}

TEST(Probability, LongDrawsCoverTheirRangeAndNoMore) {
    Platform::Random::Seed(1);
    std::set<int64_t> seen;
    // The upper bound is exclusive, so 2 must not turn up. The fixed seed makes the hundred draws
    // the same on each run.
    for (int draw = 0; draw < 100; ++draw) seen.insert(Probability::NextLong(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_THROW(Probability::NextLong(5, 5), std::invalid_argument);
}

TEST(QX, NamesAMember) { EXPECT_EQ(QX::Get<&DataModel::DayModel::DayNum>(), "DayNum"); }

TEST(CustomXmlSerializer, LeavesTheListAloneOnFailure) {
    using Xml = Utility::CustomXmlSerializer;
    std::vector<Xml::Fields> list;
    EXPECT_TRUE(Xml::DeSerialize("Items", R"(<Items><Item id="1"><Text>Hi</Text></Item></Items>)", list));
    // Neither a root of another name nor markup that is never closed may clear or extend the list,
    // which still holds the entry read above.
    EXPECT_FALSE(Xml::DeSerialize("Items", "<Other/>", list));
    EXPECT_FALSE(Xml::DeSerialize("Items", "<Items><Item>", list));
    EXPECT_THAT(list, testing::ElementsAre(Xml::Fields{{"id", "1"}, {"Text", "Hi"}}));
}

TEST(PhotoTexture, CentresTheSquare) {
    // The square's side is the shorter one, and half of the excess lies before it: (300 - 200) / 2
    // = 50.
    EXPECT_EQ(Control::PhotoTexture::CalculateSquareDimensions(300, 200), (Platform::Rect{50, 0, 200, 200}));
    EXPECT_EQ(Control::PhotoTexture::CalculateSquareDimensions(200, 300), (Platform::Rect{0, 50, 200, 200}));
}

using Pictures = Testing::GameTest;

// A side shorter than the window asked for is kept whole, and the other is cut from its centre.
TEST_F(Pictures, ACentredWindowLargerThanThePictureKeepsItsShorterSides) {
    Game();
    const auto picture = Platform::Sprite::Decode(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 6'><rect width='4' height='6' fill='red'/>"
        "<rect x='4' width='4' height='3' fill='blue'/></svg>");
    // For 4 x 10 the width fits, so x is (8 - 4) / 2 = 2, and the height stays at the picture's 6
    // with y at 0.
    const struct {
        int width, height;
        Platform::Rect window;
    } cases[]{{4, 10, {2, 0, 4, 6}}, {20, 4, {0, 1, 8, 4}}, {20, 20, {0, 0, 8, 6}}, {6, 2, {1, 2, 6, 2}}};
    for (const auto& [width, height, window] : cases) {
        const auto cut = Control::PhotoTexture::CropCenterTexture2D(picture, width, height);
        EXPECT_EQ(std::pair(cut.Width(), cut.Height()),
                  std::pair(static_cast<int>(window.width), static_cast<int>(window.height)))
            << width << " x " << height;
        // The size alone would not reveal a wrong offset; the coloured areas of the picture make
        // the bytes depend on it.
        EXPECT_EQ(cut.Bytes(), picture.Cropped(window).Bytes()) << width << " x " << height;
    }
}

TEST(ProfileResourceInfo, ASectionThatIsNoNumberCountsAsNone) {
    const std::tuple<const char*, const char*, const char*, int> cases[]{
        {"c21_y_3", "c21", "y", 3}, {"c21_y_x", "c21", "y", 0}, {"c21_y_", "c21", "y", 0}, {"c21_y", "c21", "y", 0}};
    for (const auto& [id, route, npc, section] : cases) {
        const Config::Structure::ProfileResourceInfo info(id, "picture", false);
        EXPECT_EQ(std::tuple(info.Route, info.NpcName, info.Section), std::tuple(route, npc, section)) << id;
    }
}

struct Counted : Singleton<Counted> {
    void Init() override { ++initialised; }
    // Static, so that the count runs on across instances.
    static inline int initialised = 0;
};

TEST(Singleton, InitialisesOncePerInstance) {
    // Two threads ask for the instance at once, and Init must still run a single time.
    std::thread other(Counted::_Instance);
    const auto first = Counted::_Instance();
    // The counter is a plain int, so it is read only after the other thread has ended.
    other.join();
    EXPECT_EQ(Counted::initialised, 1);
    first->Destory();
    EXPECT_NE(Counted::_Instance(), first);
    EXPECT_EQ(Counted::initialised, 2);
}

}  // namespace
}  // namespace Nimbra
