/*
 * Holds the hand-set measures of five bubble styles as tables, one row for a size class and a
 * group of speakers. `FindShape` in the projection code reads a table from the top and takes the
 * first row whose size is not below the wanted one and whose speakers include the wanted one. So
 * sizes must rise down the table, and the row with empty speakers must close its size group. A
 * speaker without a row of their own gets that closing row, not a row of the next size.
 */
#include "script_engine/chat/component/speech/bubble_shapes.h"

#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Component::Speech {

namespace {

using namespace Constants::CHAT::BUBBLE;
using V = Platform::Vector2;
// Not the same as 0. An absent value is skipped when the bubble is set up, so the template's value
// stays, while a 0 is written over it.
constexpr auto none = std::nullopt;

// Columns are size class, speakers, picture size, gap to the portrait, gap to the name, text
// offset and text box. There are no LARGE rows, so a LARGE text uses the SUPERLARGE ones: for "x"
// that is a picture of 413 by 250.6 with a text box of 230 by 150. Speakers who share a row in one
// size may part in another, as "j v x" do after SMALL, so a change for one speaker has to be made
// in each size group. The closing rows set the text box alone.
constexpr BubbleShape kBubbly[] = {
    {SMALL, "h", V{132.6f, 117}, 5, 0, V{0, 0}, {120, 70}},
    {SMALL, "g", V{131.3f, 118.3f}, 5, 0, V{0, 0}, {120, 70}},
    {SMALL, "s", V{153.4f, 120.9f}, 5, 0, V{-3, 0}, {120, 70}},
    {SMALL, "y", V{163.8f, 119.6f}, 2, 0, V{3.5f, 0}, {120, 70}},
    {SMALL, "j v x", V{158.6f, 115.7f}, 7, 0, V{-5, -2}, {120, 70}},
    {SMALL, "a", V{158.6f, 115.7f}, 7, 0, V{0, -2}, {120, 70}},
    {SMALL, "sa", V{170.3f, 141.7f}, none, none, V{0, 0}, {110, 82}},
    {SMALL, "", none, none, none, none, {120, 70}},
    {MEDIUM, "h", V{247, 195}, 0, 0, V{0, -13}, {170, 110}},
    {MEDIUM, "g", V{239.2f, 184.6f}, 3, 0, V{-3, 0}, {170, 110}},
    {MEDIUM, "s", V{244.4f, 184.6f}, 3, 0, V{-8, -3}, {170, 110}},
    {MEDIUM, "y", V{301.6f, 195}, 0, 0, V{5, -5}, {170, 110}},
    {MEDIUM, "j x", V{283.4f, 176.8f}, 2, 0, V{-10, -5}, {170, 110}},
    {MEDIUM, "v", V{283.4f, 176.8f}, 2, 0, V{0, -5}, {170, 110}},
    {MEDIUM, "a", V{283.4f, 176.8f}, 2, 0, V{0, 0}, {170, 110}},
    {MEDIUM, "sa", V{280.8f, 197.6f}, none, none, V{0, 3}, {180, 98}},
    {MEDIUM, "", none, none, none, none, {170, 110}},
    {SUPERLARGE, "h", V{359.8f, 278.6f}, -10, 0, V{0, -20}, {230, 150}},
    {SUPERLARGE, "g", V{354.2f, 247.8f}, -5, 0, V{0, 0}, {230, 150}},
    {SUPERLARGE, "s", V{362.6f, 259}, 3, 0, V{-10, 0}, {230, 150}},
    {SUPERLARGE, "y", V{418.6f, 275.8f}, -20, 0, V{4, 0}, {230, 150}},
    {SUPERLARGE, "j v", V{413, 250.6f}, -5, 0, V{-4, -10}, {230, 150}},
    {SUPERLARGE, "x", V{413, 250.6f}, -5, 0, V{-4, 10}, {230, 150}},
    {SUPERLARGE, "a", V{413, 250.6f}, -5, 0, V{0, 0}, {230, 150}},
    {SUPERLARGE, "sa", V{401.8f, 282.8f}, none, none, V{0, 7}, {246, 162}},
    {SUPERLARGE, "", none, none, none, none, {230, 150}},
};

// The one table with LARGE rows of its own. From LARGE to SUPERLARGE the picture grows but the
// text box does not: for "j" the picture goes from 357 by 253.5 to 447 by 298.5, and the box stays
// at 230 by 150, so a longer text has to shrink to fit. In MEDIUM and above, "j", "v", "x" and "a"
// have equal picture sizes and gaps and differ in the text offset, so a new picture size for that
// group means editing four rows.
constexpr BubbleShape kFancy[] = {
    {SMALL, "h", V{131.3f, 110.5f}, 10, -13, V{-6, -9}, {120, 70}},
    {SMALL, "g", V{142.1f, 126.15f}, 0, none, V{0, 6}, {120, 70}},
    {SMALL, "s", V{191.7f, 128.25f}, 0, none, V{0, 0}, {120, 70}},
    {SMALL, "y", V{156.6f, 118.9f}, 0, none, V{-3, 0}, {120, 70}},
    {SMALL, "j v", V{162.36f, 123}, -5, none, V{-2, -6}, {120, 70}},
    {SMALL, "x a", V{162.36f, 123}, -5, none, V{-2, 0}, {120, 70}},
    {SMALL, "sa", V{119.31f, 91.02f}, none, none, V{2.5f, -2.5f}, {85, 67}},
    {SMALL, "", none, none, none, none, {120, 70}},
    {MEDIUM, "h", V{213.2f, 152.1f}, 10, -13, V{-10, -10}, {170, 110}},
    {MEDIUM, "g", V{247.8f, 187.6f}, 0, -5, V{-3, 10}, {170, 110}},
    {MEDIUM, "s", V{295.5f, 208.5f}, -5, none, V{0, 0}, {170, 110}},
    {MEDIUM, "y", V{273, 193.5f}, -5, 0, V{-2, 0}, {170, 110}},
    {MEDIUM, "j", V{253.5f, 198}, 5, -25, V{-5, -10}, {170, 110}},
    {MEDIUM, "v", V{253.5f, 198}, 5, -25, V{0, -10}, {170, 110}},
    {MEDIUM, "x", V{253.5f, 198}, 5, -25, V{-5, 0}, {170, 110}},
    {MEDIUM, "a", V{253.5f, 198}, 5, -25, V{-5, -5}, {170, 110}},
    {MEDIUM, "sa", V{262.5f, 178.5f}, none, none, V{2.5f, -2.5f}, {187, 133}},
    {MEDIUM, "", none, none, none, none, {170, 110}},
    {LARGE, "h", V{315, 212.8f}, 10, -30, V{-18, -18}, {230, 150}},
    {LARGE, "g", V{399, 304.5f}, -20, -10, V{-3, 0}, {230, 150}},
    {LARGE, "s", V{387, 253.5f}, -10, -5, V{0, 0}, {230, 150}},
    {LARGE, "y", V{379.9f, 253.75f}, 0, -2, V{-12, -4}, {230, 150}},
    {LARGE, "j", V{357, 253.5f}, 0, -15, V{-4, -14}, {230, 150}},
    {LARGE, "v", V{357, 253.5f}, 0, -15, V{0, 0}, {230, 150}},
    {LARGE, "x", V{357, 253.5f}, 0, -15, V{-4, 0}, {230, 150}},
    {LARGE, "a", V{357, 253.5f}, 0, -15, V{-4, -15}, {230, 150}},
    {LARGE, "sa", V{379.5f, 244.5f}, none, none, V{7.5f, -5}, {261, 184}},
    {LARGE, "", none, none, none, none, {230, 150}},
    {SUPERLARGE, "h", V{399, 371}, 10, -30, V{-18, -20}, {230, 150}},
    {SUPERLARGE, "g", V{489, 349.5f}, -20, -10, V{-3, 0}, {230, 150}},
    {SUPERLARGE, "s", V{477, 298.5f}, -10, -5, V{0, 0}, {230, 150}},
    {SUPERLARGE, "y", V{466.9f, 297.25f}, 0, -2, V{-12, -4}, {230, 150}},
    {SUPERLARGE, "j", V{447, 298.5f}, 0, -15, V{-4, -14}, {230, 150}},
    {SUPERLARGE, "v", V{447, 298.5f}, 0, -15, V{0, 0}, {230, 150}},
    {SUPERLARGE, "x", V{447, 298.5f}, 0, -15, V{-4, 0}, {230, 150}},
    {SUPERLARGE, "a", V{447, 298.5f}, 0, -15, V{-4, -15}, {230, 150}},
    {SUPERLARGE, "sa", V{469.5f, 289.5f}, none, none, V{7.5f, -5}, {261, 184}},
    {SUPERLARGE, "", none, none, none, none, {230, 150}},
};

constexpr BubbleShape kLove[] = {
    {SMALL, "h", V{169, 123.5f}, none, -5, V{10, -5}, {120, 70}},
    {SMALL, "g", V{179.55f, 145.8f}, 2, -3, V{3, -10}, {120, 70}},
    {SMALL, "s", V{200.2f, 136.5f}, -2, none, V{0, 0}, {120, 70}},
    {SMALL, "y", V{179.4f, 122.2f}, 2, -5, V{0, 0}, {120, 70}},
    {SMALL, "j", V{189.8f, 146.9f}, -3, -3, V{3, -2}, {120, 70}},
    {SMALL, "v", V{189.8f, 146.9f}, -3, -5, V{-3, -5}, {120, 70}},
    {SMALL, "x", V{189.8f, 146.9f}, -3, -5, V{3, -2}, {120, 70}},
    {SMALL, "a", V{189.8f, 146.9f}, -3, -5, V{-3, -10}, {120, 70}},
    {SMALL, "sa", V{135.75f, 114}, none, none, V{-2.5f, 2.5f}, {91, 69}},
    {SMALL, "", none, none, none, none, {120, 70}},
    {MEDIUM, "h", V{267.6f, 181.2f}, -5, none, V{15, -5}, {170, 110}},
    {MEDIUM, "g", V{238.8f, 172.8f}, none, none, V{3, -13}, {170, 110}},
    {MEDIUM, "s", V{286.8f, 186}, none, -5, V{-8, 0}, {170, 110}},
    {MEDIUM, "y", V{274.8f, 187.2f}, none, none, V{-2, 0}, {170, 110}},
    {MEDIUM, "j x", V{290.4f, 205.2f}, -5, -5, V{6, -8}, {170, 110}},
    {MEDIUM, "v", V{290.4f, 205.2f}, -5, -5, V{0, -8}, {170, 110}},
    {MEDIUM, "a", V{290.4f, 205.2f}, -5, -5, V{0, -15}, {170, 110}},
    {MEDIUM, "sa", V{258.4f, 198.9f}, none, none, V{0, 2.5f}, {178, 128}},
    {MEDIUM, "", none, none, none, none, {170, 110}},
    {SUPERLARGE, "h", V{304.7f, 206.8f}, -10, none, V{21, -5}, {230, 150}},
    {SUPERLARGE, "g", V{349.7f, 237.9f}, -5, none, V{6, -8}, {230, 150}},
    {SUPERLARGE, "s", V{370.7f, 221.1f}, -13, none, V{-7, 0}, {230, 150}},
    {SUPERLARGE, "y", V{355.3f, 223.3f}, -13, none, V{0, 0}, {230, 150}},
    {SUPERLARGE, "j", V{313.5f, 192.5f}, none, -19, V{9, -8}, {230, 150}},
    {SUPERLARGE, "v", V{370.5f, 227.5f}, none, -19, V{-4, -10}, {230, 150}},
    {SUPERLARGE, "x", V{370.5f, 227.5f}, none, -19, V{0, -10}, {230, 150}},
    {SUPERLARGE, "a", V{370.5f, 227.5f}, none, -19, V{0, -20}, {230, 150}},
    {SUPERLARGE, "sa", V{341.7f, 227.8f}, none, none, V{0, -7.5f}, {242, 153}},
    {SUPERLARGE, "", none, none, none, none, {230, 150}},
};

// Both gaps are absent throughout, so a spiky bubble sits where the template puts it. Most SMALL
// and MEDIUM rows have no picture size either and only move the text. The zero offset for "x" in
// SUPERLARGE is needed: without that row "x" would take the closing one and shift by -8 and 4. "a"
// has no SUPERLARGE row and does take it.
constexpr BubbleShape kSpiky[] = {
    {SMALL, "g s y", none, none, none, V{-12, -4}, {120, 70}},
    {SMALL, "a", none, none, none, V{0, 0}, {120, 70}},
    {SMALL, "sa", V{129, 90.6f}, none, none, V{-5, 0}, {88, 60}},
    {SMALL, "", none, none, none, V{-3, -3}, {120, 70}},
    {MEDIUM, "a", none, none, none, V{0, 0}, {149, 110}},
    {MEDIUM, "sa", V{215, 151}, none, none, V{-5, 2.5f}, {146, 107}},
    {MEDIUM, "", none, none, none, V{-5, 0}, {149, 110}},
    {SUPERLARGE, "v", V{345.44f, 254}, none, none, V{-11, 4}, {270, 150}},
    {SUPERLARGE, "x", V{345.44f, 254}, none, none, V{0, 0}, {270, 150}},
    {SUPERLARGE, "sa", V{345.44f, 254}, none, none, V{-5, 0}, {266, 154}},
    {SUPERLARGE, "", V{345.44f, 254}, none, none, V{-8, 4}, {270, 150}},
};

// No row sets the gap to the name, and only SUPERLARGE rows set the one to the portrait. "a" is
// not listed, so it takes the closing rows, which give no picture size. Those rows are not alike:
// SMALL and SUPERLARGE move the text, by -3 and 10 or by 0 and 15, while MEDIUM leaves it in
// place.
constexpr BubbleShape kMoo[] = {
    {SMALL, "h", V{132.6f, 132.6f}, none, none, V{-3, 10}, {120, 70}},
    {SMALL, "g", V{135.2f, 132.6f}, none, none, V{-3, 10}, {120, 70}},
    {SMALL, "s j x", V{133.9f, 135.2f}, none, none, V{-3, 10}, {120, 70}},
    {SMALL, "y", V{135.2f, 123.5f}, none, none, V{-3, 10}, {120, 70}},
    {SMALL, "v", V{133.9f, 135.2f}, none, none, V{0, 3}, {120, 70}},
    {SMALL, "sa", V{135.2f, 119.6f}, none, none, V{-2.5f, 2.5f}, {111, 75}},
    {SMALL, "", none, none, none, V{-3, 10}, {120, 70}},
    {MEDIUM, "h", V{212.4f, 178.8f}, none, none, V{-6, 10}, {170, 110}},
    {MEDIUM, "g", V{211.2f, 181.2f}, none, none, V{-3, 2}, {170, 110}},
    {MEDIUM, "s", V{210, 181.2f}, none, none, V{-3, 6}, {170, 110}},
    {MEDIUM, "y", V{219.6f, 187.2f}, none, none, V{-8, 12}, {170, 110}},
    {MEDIUM, "j v", V{210, 183.6f}, none, none, V{-3, 12}, {170, 110}},
    {MEDIUM, "x", V{210, 183.6f}, none, none, V{-3, 0}, {170, 110}},
    {MEDIUM, "sa", V{212.4f, 177.6f}, none, none, V{-5, 5}, {172, 108}},
    {MEDIUM, "", none, none, none, none, {170, 110}},
    {SUPERLARGE, "h", V{330.75f, 272.7f}, -10, none, V{0, 15}, {230, 150}},
    {SUPERLARGE, "g", V{345.6f, 268.65f}, -10, none, V{0, 15}, {230, 150}},
    {SUPERLARGE, "s", V{340.2f, 270}, -10, none, V{0, 15}, {230, 150}},
    {SUPERLARGE, "y", V{340.2f, 268.65f}, -10, none, V{0, 15}, {230, 150}},
    {SUPERLARGE, "j v x", V{330.75f, 271.35f}, -10, none, V{0, 15}, {230, 150}},
    {SUPERLARGE, "sa", V{334.8f, 263.25f}, -10, none, V{-10, 0}, {254, 142}},
    {SUPERLARGE, "", none, -10, none, V{0, 15}, {230, 150}},
};

}  // namespace

// The `extern` declaration in the header gives these spans external linkage, which `constexpr`
// alone would not. Being compile-time constants, they are ready before any start-up code runs.
// Each span takes its length from its array, so rows can be added without a count to update.
constexpr std::span<const BubbleShape> kBubblyShapes = kBubbly;
constexpr std::span<const BubbleShape> kFancyShapes = kFancy;
constexpr std::span<const BubbleShape> kLoveShapes = kLove;
constexpr std::span<const BubbleShape> kSpikyShapes = kSpiky;
constexpr std::span<const BubbleShape> kMooShapes = kMoo;

}  // namespace Nimbra::Chat::Component::Speech
