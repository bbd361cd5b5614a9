/*
 * Checks the arithmetic of a scrolling list that reuses a few row objects for many rooms: how many
 * rows to keep, which room the top row shows and how tall the content is.
 */
#include <gtest/gtest.h>

#include "extras/seasonal/reuse_scroll.h"

namespace Nimbra::Seasonal::Component {
namespace {

// The counts fit one row per 120 units plus two spare: 780 / 120 = 6.5 goes to 6 and gives 8, 900
// / 120 = 7.5 goes to 8 and gives 10.
TEST(SeasonalList, KeepsTwoRowsMoreThanTheViewHolds) {
    // An exact half goes to the even count.
    const std::pair<float, int> cases[] = {{700, 8}, {600, 7}, {780, 8}, {900, 10}, {0, 2}};
    for (const auto& [height, rows] : cases) EXPECT_EQ(ReuseScroll::RowObjectCount(height), rows) << height;
}

// With 7 row objects and 12 rooms the top may not pass 12 - 7 = 5, or the last rows would have no
// room to show. A list that is not fresh starts one row above the first visible one, so 3 gives 2.
// Fewer rooms than rows, or a negative index, gives 0.
TEST(SeasonalList, NeverBindsARowPastTheLastRoom) {
    const struct {
        int firstVisible, rooms;
        bool fresh;
        int top;
    } cases[] = {
        {0, 12, true, 0},  {3, 12, true, 3},   {3, 12, false, 2}, {0, 12, false, 0},
        {11, 12, true, 5}, {11, 12, false, 5}, {4, 3, true, 0},   {-2, 12, false, 0},
    };
    for (const auto& [firstVisible, rooms, fresh, top] : cases) {
        EXPECT_EQ(ReuseScroll::TopIndex(firstVisible, rooms, 7, fresh), top)
            << firstVisible << " of " << rooms << (fresh ? ", fresh" : "");
    }
}

TEST(SeasonalList, EndsAtTheLastRowWithAGapOnlyBetweenRows) {
    // 12 rows of 96.5 units make 1158; halves go to the even unit.
    const struct {
        float rowHeight;
        int rooms;
        float height;
    } cases[] = {{96, 12, 1262}, {96.5f, 12, 1268}, {96.125f, 4, 414}, {96.375f, 4, 416}, {96, 1, 96}, {96, 0, 0}};
    // The gap is 10 units: 12 rows of 96 make 1152, and 11 gaps bring that to 1262. A single row
    // has no gap, and an empty list has height 0.
    for (const auto& [rowHeight, rooms, height] : cases)
        EXPECT_EQ(ReuseScroll::ContentHeight(rowHeight, rooms), height) << rooms << " rows of " << rowHeight;
}

}  // namespace
}  // namespace Nimbra::Seasonal::Component
