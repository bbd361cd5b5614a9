/*
 * Opens the summer event's popups directly on the highest canvas and drives them through their
 * buttons. The game is stepped before a popup is made and again afterwards, so the journey
 * commands meet a popup that has had frames to run in. The cases differ in what confirming does:
 * the reward popup stays open, while the announcement and the end notice close.
 */
#include <gtest/gtest.h>

#include "extras/event/announce_popup.h"
#include "extras/event/summer_event_popup.h"
#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "support/game_test.h"

namespace Nimbra::Event::Popup {
namespace {

using Control::UserInterface;

/// The summer event's popups, which no screen opens yet.
class EventPopups : public Testing::GameTest {
protected:
    template <typename T>
    Platform::Ref<T> Open() {
        Game().Step();
        const auto popup = Platform::Instantiate<T>(T::kTemplate, UserInterface::GetHighestOrderCanvas());
        Game().Step(2);
        return popup;
    }
};

TEST_F(EventPopups, TheSummerPopupRunsEveryActionAndStaysUntilClosed) {
    const auto popup = Open<SummerEventPopup>();
    int presses = 0;
    // A second SetButtonAction adds to the first instead of replacing it, so one tap must raise
    // the count to 2.
    popup->SetTitle("Summer").SetAttainmentDegree("3 of 5").SetButtonAction([&] { ++presses; }).SetButtonAction([&] {
        ++presses;
    });
    popup->SetIsReward(false);
    Game().Run("expect \"3 of 5\"\ntap confirmButton");
    EXPECT_EQ(presses, 2);

    // The popup is still there after the tap, and the same instance is switched from its progress
    // text to its reward text. SetIsReward(true) has to hide "3 of 5" as well as show the reward.
    popup->SetRewardText("A parasol");
    popup->SetIsReward(true);
    Game().Run("expect \"A parasol\"\nexpect no \"3 of 5\"");
    popup->CloseDown();
    Game().Run("expect no confirmButton");
}

TEST_F(EventPopups, TheAnnouncementShowsTheLocalePosterAndRemembersItsToggle) {
    Game().Step();
    // The language has to be in force before the popup opens, as the poster expected below is the
    // Spanish one.
    ASSERT_TRUE(Localization::Locality::SetLanguage("es-ES"));
    const auto popup = Open<AnnouncePopup>();
    EXPECT_EQ(Game().Find("poster").front().As<Platform::Image>().GetSprite().Name(), "summer_es");

    bool confirmed = false;
    popup->SetButtonAction([&] { confirmed = true; });
    Game().Run("tap toggle\ntap confirmButton\nexpect no poster");
    EXPECT_TRUE(confirmed);
    // The stored value is read after the popup has closed, so the toggle's choice must outlive it.
    EXPECT_EQ(Platform::StoredSettings::GetInt(Constants::SETTING::PREFS::SUMMER_EVENT_ANNOUNCE_POPUP_VIEW), 1);
}

TEST_F(EventPopups, TheEndOfTheEventClosesOnConfirm) {
    Game().Step();
    // This popup is made from its template path, without a component type, so the test can reach
    // it just through its button.
    Platform::Object::Instantiate("UI/EventEndPopup", UserInterface::GetHighestOrderCanvas());
    Game().Step(2);
    Game().Run("tap confirmButton\nexpect no confirmButton");
}

}  // namespace
}  // namespace Nimbra::Event::Popup
