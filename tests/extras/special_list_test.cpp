/*
 * Checks that centring a card scrolls the special list as far as its ends permit, with 0 as the
 * left end and 1 as the right.
 */
#include <gtest/gtest.h>

#include "foundation/config/ui_util.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using SpecialList = Testing::GameTest;

TEST_F(SpecialList, CentresACardAsNearlyAsTheListsEndsAllow) {
    options.firstScene = "Splash";
    Game().Include("steps/sign-up.journey");
    Game().Run("tap specialButton\nwait Valentine");
    const auto scroll = Game().Find("scrollContent").front().As<Platform::ScrollView>();
    const auto panel = Game().Find("specialListPanel").front();
    const auto cards = panel.Children();
    // With fewer than three cards there would be none between the first and the last to test.
    ASSERT_GE(cards.size(), 3U);
    const auto centre = [&](size_t index) {
        Config::Constants::UIUtil::CenterOnItem(cards[index], panel, scroll);
        // The position is read after two frames, once the scroll has had time to take effect.
        Game().Step(2);
        return scroll.HorizontalPosition();
    };
    EXPECT_EQ(centre(0), 0);
    EXPECT_EQ(centre(cards.size() - 1), 1);
    const size_t middle = cards.size() / 2;
    // This has to be the last call to centre, because the bounds compared below are those of the
    // list as it then stands.
    const float position = centre(middle);
    EXPECT_GT(position, 0);
    EXPECT_LT(position, 1);
    EXPECT_NEAR(cards[middle].Bounds().Center().x, scroll.Bounds().Center().x, 1);
}

}  // namespace
}  // namespace Nimbra
