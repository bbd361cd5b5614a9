/*
 * Fills the player's page once, when the component starts, from the player held by the cloud
 * manager. The back action and the banner are set first and need no player; the rest is skipped
 * when none is loaded. The upper part then shows the user's name, picture and account age, and the
 * lower part gets its counters from the route results. Later changes arrive through the callbacks
 * handed to the buttons, the name popup and the registration popup.
 */
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/route.h"
#include "home/setting/register_container.h"
#include "home/setting/with_sound.h"
#include "interface/control/placement.h"
#include "interface/ui/photo_picker_popup.h"
#include "platform/permissions.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Profile {

using Cloud::Manager;
using Control::Route;
using Control::UserInterface;
using Localization::Translation;

/// The player's own page: picture, name, the account's age and the endings reached.
class BoardManaager : public Platform::Component {
public:
    void Start() override { Initalize(); }
    void DoUpdateNameText(const std::string& name) { NameText.SetText(name); }

private:
    // Adds the bad endings, which are a count, to the good and normal checks. With checks that
    // yield 1 or 0, two bad endings and the good one but not the normal one give 2 + 1 + 0 = 3.
    static int ClearEndingCountCalculate(const std::string& code) {
        return Route::GetBadRouteClearCount(code) + Route::GetGoodRouteClearCheck(code) +
               Route::GetNormalRouteClearCheck(code);
    }

    void Initalize();
    void LeftTopContentsLoad(const Cloud::Save::User& user);
    void SetAccountCreateTextAndElapsedDay();
    void LeftBottomContentsLoad();
    void ShowRegistration();

    Platform::Object GuestWarningObject{this, "GuestWarningObject"};
    Platform::Button RegisterButton{this, "RegisterButton"};
    Platform::Button PlayerImage{this, "PlayerImage"};
    Platform::Image playerPicture{this, "playerPicture"};
    Platform::Button EditNameButton{this, "EditNameButton"};
    Platform::Label NameText{this, "NameText"};
    Platform::Label AccessionData{this, "AccessionData"};
    Platform::Object routeGrid{this, "routeGrid"};
    Platform::Link<Setting::Component::RegisterContainer> RegisterPopup{this, "RegisterPopup"};
};

void BoardManaager::Initalize() {
    // Set before the early return below, so the way back to the main menu exists even when there
    // is no player to show.
    Threading::MainThread::backToPreviousSceneAction =
        WithSound(Constants::AUDIO::SFX::DIGI_COWBELL, Control::LoadingSteps::GoTo(Constants::LEVELS::MAIN_MENU, true));
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::PROFILE);
    // The methods called below dereference `Manager::Player` without a test of their own, so they
    // must stay behind this one.
    if (!Manager::Player || !Manager::Player->User) return;
    LeftTopContentsLoad(*Manager::Player->User);
    LeftBottomContentsLoad();
    GuestWarningObject.SetActive(Manager::Player->IsGuestPlayer());
    RegisterButton.SetAction(Guard([this] { ShowRegistration(); }));
}

void BoardManaager::LeftTopContentsLoad(const Cloud::Save::User& user) {
    DoUpdateNameText(user.Name);
    SetAccountCreateTextAndElapsedDay();
    playerPicture.SetSprite(Manager::GetProfilePhoto());
    // The action holds a copy of the picture handle rather than `this`, and passes it to the popup
    // as the image to work on. The gallery permission is requested on the tap, not when the page
    // opens.
    PlayerImage.SetAction([picture = playerPicture] {
        using UI::Popup::PhotoPickerPopup;
        Platform::Permissions::Request(Platform::Permissions::Kind::Gallery);
        Control::MakeInScene<PhotoPickerPopup>(PhotoPickerPopup::kTemplate)->Initalize(picture);
    });
    // This callback changes the label and nothing else; the user's record is not written here.
    const Platform::Callback<std::string> rename = Guard([this](const std::string& name) { DoUpdateNameText(name); });
    EditNameButton.SetAction([rename] { UserInterface::ShowInputProfileNamePopup(rename); });
}

void BoardManaager::SetAccountCreateTextAndElapsedDay() {
    const auto created = Manager::Player->AccountCraeteTime;
    const int days = (TimeZone::Tracker::GetLocalGameTime() - created).Days();
    // The translated text receives its values in the order year, month, day, elapsed days.
    // Changing that order here affects the text in each language.
    AccessionData.SetText(Translation::GetFormat("general.account_create_datetime", created.Year(), created.Month(),
                                                 created.Day(), days));
}

void BoardManaager::LeftBottomContentsLoad() {
    constexpr int kEndings = Constants::ENVIRONMENT::ENDING_MAX_COUNT;
    // Counters are appended to the grid and none are removed, so a second call on the same page
    // would show every character twice.
    for (const auto& code : Constants::NAMES::CONTACT_ANOTHER_CHARACTERS) {
        // A listed character without a route index has no endings to count and gets no counter.
        if (!Constants::ROUTES::ROUTE_INDEX_MAP.contains(code)) continue;
        const auto counter = Platform::Object::Instantiate("Home/RouteCounter", routeGrid);
        const int cleared = ClearEndingCountCalculate(code);
        counter.SetName("route_" + code);
        counter.Set("code", code);
        counter.Set("isBegun", cleared > 0);
        // With three endings reached and a maximum of five this reads "[3/5]". The maximum is the
        // same for each character.
        counter.Set("count", Platform::Text::Format("[{0}/{1}]", cleared, kEndings));
    }
}

void BoardManaager::ShowRegistration() {
    // Both members are set before the popup is shown, so that it opens already knowing that an
    // existing account is being converted.
    RegisterPopup->IsAccountConvert = true;
    RegisterPopup->onFinishedRegistration = [] { Control::Level::LoadLogin(true); };
    RegisterPopup.Item().Show();
}

}  // namespace Nimbra::Profile

NIMBRA_COMPONENT(Nimbra::Profile::BoardManaager)
