/*
 * Drives the age check, registration, consent, advertisement and link screens as a player would,
 * with scripted taps and typing. The scripts check what shows on the screen, while the assertions
 * after them look at what lies behind it: requests sent, actions run, settings stored and
 * addresses opened. The age rule is tested by itself with a fixed date.
 */
#include "foundation/localization/locality.h"
#include "platform/stored_settings.h"
#include "web_service/consent/gdpr_popup.h"
#include "web_service/consent/popup_age.h"
#include "web_service/consent/register_popup.h"
#include "web_service/web_test.h"

namespace Nimbra {
namespace {

using Platform::Scenes;
using Platform::StoredSettings;
using testing::ElementsAre;
using testing::IsEmpty;
using Screens = WebService::WebTest;

// Today is fixed at 10 March 2030, so someone born on 10 March 2016 turns fourteen that day and
// passes, and someone born a day later does not. A month of 13, an empty field or a word fails
// rather than being read as some date.
TEST(AgeCheck, NeedsFourteenFullYears) {
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"2016", "3", "10", true},  {"2016", "3", "11", false}, {"2015", "12", "31", true}, {"2017", "1", "1", false},
        {"2016", "13", "1", false}, {"2000", "", "1", false},   {"year", "1", "1", false},
    };
    for (const auto& [year, month, day, passes] : cases) {
        EXPECT_EQ(PopupAge::IsOldEnough(year, month, day, {2030, 3, 10}), passes) << year << "-" << month << "-" << day;
    }
}

using LoginScreen = Testing::GameTest;

TEST_F(LoginScreen, TheRegistrationFormsMarksClickAsTheyAreTicked) {
    options.firstScene = "Login";
    Game().Run("tap registerButton\ntap useTermToggleButton\nexpect on useTermToggle");
    EXPECT_EQ(Playing("digi_drop"), 1);
}

// The checks run in a fixed order: empty fields, then the terms, then the passwords. The two
// passwords already differ when the terms are asked for, which shows that order. After the server
// refuses, the popup stays open until it is closed by hand.
TEST_F(Screens, TheConversionPopupChecksItsInputBeforeItSends) {
    Platform::Instantiate<UI::Popup::RegisterPopup>("UI/RegisterPopup")->Initalize();
    Game().Run(R"(
        type registerEmailField " ada@example.org "
        tap SubMitButton
        expect "fill in every field"
        tap popup/okButton
        type registerPasswordField "one"
        type registerRetypePasswordField "two"
        tap ViewTermsButton
        expect "Fair play"
        tap SubMitButton
        expect "agree to the terms first"
        tap popup/okButton
        tap registerAgreeCheckbox
        tap SubMitButton
        expect "passwords do not match"
        tap popup/okButton)");
    // None of the three refused attempts may reach the server.
    EXPECT_THAT(server->Bodies("/account/guest/update"), IsEmpty());

    server->Answer("/account/guest/update", R"({"code":3})");
    Game().Run(R"(
        type registerRetypePasswordField "one"
        tap SubMitButton
        expect "already has an account"
        tap popup/okButton
        tap CloseButton
        expect no registerPopup)");
}

TEST_F(Screens, TheDataProtectionPopupRunsTheChosenActionAndCloses) {
    Platform::Instantiate<GDPR::GDPRPopup>("UI/GDPRPopup", Scenes::ActiveRoot())
        ->SetButton(Note("accepted"), Note("declined"));
    Game().Run("expect \"Your rights\"\ntap cancelButton\nexpect no gdprPopup");
    EXPECT_THAT(TakeCalls(), ElementsAre("declined"));
}

TEST_F(Screens, AdvertisementsAreOffUntilThePlayerAllowsThem) {
    // A stored 1 from earlier must not count as consent, so the screen has to set it back to 0
    // before the player touches the toggle.
    StoredSettings::SetInt("prefs.push.advertisement", 1);
    Scenes::Load("AdAccept");
    Game().Run("wait offImage\nadvance 0.1s");
    EXPECT_EQ(StoredSettings::GetInt("prefs.push.advertisement"), 0);
    Game().Run("tap advertisementSlideToggle/button\ntap okButton\nexpect scene ModeSelect");
    EXPECT_EQ(StoredSettings::GetInt("prefs.push.advertisement"), 1);

    // Once the player has answered, the scene goes on to ModeSelect without a tap.
    Scenes::Load("AdAccept");
    Game().Run("expect scene AdAccept\nexpect scene ModeSelect");
}

TEST_F(Screens, LinksFollowTheLanguage) {
    using namespace Constants::EXTERNAL_LINKS;
    Scenes::Load("Links");
    Game().Run("tap market\ntap tumblr");
    // The scene is not loaded again, so the buttons must look up the language when they are
    // tapped. The last link has to open its English page even in Spanish.
    Localization::Locality::SetLanguage("es-ES");
    Game().Run("tap market\ntap tumblr\ntap instargram");
    EXPECT_THAT(Game().Desktop().openedUrls,
                ElementsAre(VALDORN::SHOP::ENGLISH(), TUMBLR::BASIC::VALDORN(), VALDORN::SHOP::SPANISH(),
                            TUMBLR::SPANISH::VALDORN(), INSTARGRAM::ENGLISH()));
}

}  // namespace
}  // namespace Nimbra
