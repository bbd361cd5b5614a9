#include <gtest/gtest.h>

#include "extras/special/sale_price.h"
#include "foundation/utility/math.h"

namespace Nimbra {
namespace {

// The three kinds of content round a sale price each in their own way, and all of them in single precision, where
// 0.7 and 0.3 are not quite what they seem.
TEST(SalePrices, RoundEachInTheirOwnWay) {
    const struct {
        int price, percent, card, valentineDay, seasonal;
    } cases[] = {
        {20, 30, 14, 14, 14}, {25, 30, 18, 17, 18},  {15, 30, 10, 10, 11}, {25, 50, 12, 12, 13}, {15, 50, 8, 7, 8},
        {25, 60, 10, 10, 10}, {100, 70, 30, 30, 31}, {9, 20, 7, 7, 7},     {50, 0, 50, 50, 50},  {50, 100, 0, 0, 0},
    };
    for (const auto& [price, percent, card, valentineDay, seasonal] : cases) {
        SCOPED_TRACE(testing::Message() << price << " at " << percent << "%");
        EXPECT_EQ(Special::SalePrice::OfCard(price, static_cast<float>(percent)), card);
        EXPECT_EQ(Special::SalePrice::OfValentineDay(price, percent), valentineDay);
        EXPECT_EQ(Utility::Math::RateRoundToInt(price, percent), seasonal);
    }
    // Only a card's rate may have a fraction.
    EXPECT_EQ(Special::SalePrice::OfCard(40, 12.5f), 35);
    EXPECT_EQ(Special::SalePrice::OfCard(30, 12.5f), 26);
}

}  // namespace
}  // namespace Nimbra
