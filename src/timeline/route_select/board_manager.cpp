/*
 * Builds the route board from two static flags in `Route`, which decide both the characters
 * offered and the common route. The common button updates bundles and then starts the prologue. A
 * character button leads to a paid start, which is a chain of callbacks: bundle update,
 * confirmation popup, balance check, bundle check, purchase and finally the game itself. Each step
 * is handed the next one and decides whether to call it.
 */
#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/prologue.h"
#include "game_flow/control/route.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/slot_purchase.h"

namespace Nimbra::RouteSelect {
namespace {

namespace ROUTES = Constants::ROUTES;
using Cloud::Manager;
using Control::Audio;
using Control::Level;
using Control::Route;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using namespace Control::LoadingSteps;

// The button's label, the popup, the balance check and the purchase all use this one value, so the
// price shown is the price charged.
constexpr int hgNeeded = 100;
constexpr float kWideSpacing = 60;

const Constants::TextList casualRoutes{ROUTES::PELLARO, ROUTES::DRAV, ROUTES::MIRELKA};
const Constants::TextList deepRoutes{ROUTES::CORVIN, ROUTES::TORVANE};
const Constants::TextList anotherRoutes{ROUTES::TOLVEK, ROUTES::UNKNOWN};

/// By `ROUTE_INDEX_MAP`.
constexpr std::array characterRoute{"Portraits/h", "Portraits/g", "Portraits/s", "Portraits/y",
                                    "Portraits/j", "Portraits/v", "Portraits/x"};

Constants::TextList OfferedRoutes() {
    if (Route::isCasualStory) return casualRoutes;
    if (!Route::IsAnotherStory) return deepRoutes;
    // Both conditions are needed before the second route appears. The player's data is read only
    // in this branch, so `Player` and its `User` must be loaded when another story is being shown.
    const bool knowsSorel = Manager::Player->User->AsSorel && Route::IsPartipationRoute(Constants::NAMES::SOREL);
    return knowsSorel ? anotherRoutes : Constants::TextList{ROUTES::TOLVEK};
}

// The unknown route borrows Sorel's name, so its key becomes "name." followed by that name rather
// than by the route code.
std::string CharacterName(const std::string& route) {
    return Translation::Get("name." + (route == ROUTES::UNKNOWN ? Constants::NAMES::SOREL : route));
}

void BackToPreviousScene() {
    Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Level::LoadScene("StorySelect", true);
}

// The steps are defined in reverse, because each captures the one that follows it. They run as
// `checkBundles`, `buy`, `enter`, after the balance check has passed, so the purchase comes only
// when the balance and the bundles have both been dealt with.
void SkipCommonRoute(const std::string& route) {
    const Action enter = [route] { Control::GamePlay::Bootstrap(route, GoTo("MainMenu", true)); };
    const Action buy = [=] { Cloud::SlotPurchase::SkipCommonRoute(route, hgNeeded, enter); };
    const Action checkBundles = [=] { Level::CheckBundlesBeforeUnlockRooms(route, buy); };
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.processing"), true);
    // The last argument takes the loading view down if the balance check fails; otherwise the view
    // stays up while the chain goes on.
    Manager::CanConsumeHourglasses(hgNeeded, checkBundles, UserInterface::SoftLoadingViewOblirerate);
}

void ShowCommonRouteSkipPopup(const std::string& myCharacterRoute) {
    // The list has to be chosen before the update starts, since `UpdateBundlesUnasked` receives
    // only the step to run afterwards.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetDownloadStoryCharaterAssetBundleList(myCharacterRoute);
    UpdateBundlesUnasked([=] {
        UserInterface::ShowPopup(
            Translation::GetFormat("story_select.skip_route_popup", CharacterName(myCharacterRoute)),
            {.okEvent = [=] { SkipCommonRoute(myCharacterRoute); }, .buyAmount = hgNeeded});
    });
}

}  // namespace

namespace Component {

/// A character whose route can be started on its first day.
class RouteButton : public Platform::Component {
public:
    using ClickAction = Platform::Callback<const std::string&>;

    // Must be called before `SetImage` and `SetClickAction`, which both read the stored route.
    void Init(const std::string& code) {
        route = code;
        Self().SetName("route_" + code);
        Self().Set("name", CharacterName(code));
        Self().Set("price", hgNeeded);
    }

    void SetImage(std::span<const char* const> pictures) {
        // The route must be in the map, and its index must lie within `pictures`, as a span does
        // not check its bounds. For the seven portraits the board passes, that means 0 to 6.
        image.SetSprite(Platform::Resources::LoadSprite(pictures[ROUTES::ROUTE_INDEX_MAP.at(route)]));
    }

    void SetClickAction(const ClickAction& action) {
        // Copies the route into the callback, so a click does not depend on the component's field.
        Self().As<Platform::Button>().SetAction([action, code = route] { action(code); });
    }

private:
    std::string route;
    Platform::Image image{this, "image"};
};

}  // namespace Component

/// Offers a player who knows the story its common route, or a paid start on a character's route.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    void SetupBtn();
    void SetLayout();
    void StartCommonRoute();

    Platform::Label infoText{this, "infoText"};
    Platform::Label common_route_button_text{this, "common_route_button_text"};
    Platform::Button commonBtn{this, "commonBtn"};
    Platform::Button backButton{this, "backButton"};
    Platform::Layout skipRoutePanel{this, "skipRoutePanel"};
    Platform::Link<Control::Prologue> prologue{this, "prologue"};
};

void BoardManager::Start() {
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::STORY_SELECT);
    // The platform's back action and the on-screen button share one handler, so both play the
    // sound and return to the story selection.
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    backButton.SetAction(BackToPreviousScene);
    infoText.SetText(Translation::Get("story_select.skip_route_info"));
    SetupBtn();
    SetLayout();
}

void BoardManager::SetupBtn() {
    commonBtn.SetAction(Guard([this] { StartCommonRoute(); }));
    common_route_button_text.SetText(Translation::Get("story_select.common_route") + " " +
                                     Translation::Get("story_select.common_route2"));
    // A casual story gives three buttons, a deep one two, and another story one or two.
    for (const auto& route : OfferedRoutes()) {
        const auto button =
            Platform::Instantiate<RouteSelect::Component::RouteButton>("Timeline/RouteButton", skipRoutePanel);
        button->Init(route);
        button->SetImage(characterRoute);
        button->SetClickAction(ShowCommonRouteSkipPopup);
    }
}

void BoardManager::SetLayout() {
    // The casual list is the longest, with three buttons, and keeps the panel's own spacing; the
    // shorter lists are spread out.
    if (!Route::isCasualStory) skipRoutePanel.SetSpacing(kWideSpacing);
}

void BoardManager::StartCommonRoute() {
    // With neither flag set this is `COMMON_2`, the counterpart of the deep routes that
    // `OfferedRoutes` returns in the same case.
    const std::string route = Route::IsAnotherStory  ? ROUTES::COMMON_3
                              : Route::isCasualStory ? ROUTES::COMMON_1
                                                     : ROUTES::COMMON_2;
    Audio::StartSfx(Constants::AUDIO::SFX::PAD_GLOW_WELCOME2);
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetDownloadStoryCommonAssetBundleList(route);
    // The callback uses `this` after an update that may take a while, so it goes through `Guard`,
    // as the button's own action does. The character buttons need no such wrapping, because their
    // handler does not touch the board.
    UpdateBundlesUnasked(Guard([this, route] { prologue->StartNewCommonRoute(route); }));
}

}  // namespace Nimbra::RouteSelect

NIMBRA_COMPONENT(Nimbra::RouteSelect::BoardManager)
NIMBRA_COMPONENT(Nimbra::RouteSelect::Component::RouteButton)
