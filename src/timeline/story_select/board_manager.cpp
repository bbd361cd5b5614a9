/*
 * Fills the story screen and turns a tap on a story into either a purchase or a new game. Start
 * opens the casual story for everyone, then opens or prices the other two for a logged-in player.
 * A tap on an open story goes through ChooseStory, which asks before progress is erased, to
 * EnterStory, which sets the route flags and then loads the route select or fetches the bundles
 * and starts the prologue.
 */
#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/prologue.h"
#include "game_flow/control/route.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/discount.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "timeline/start_over.h"
#include "timeline/story_select/story_button.h"
#include "timeline/story_select/story_unlocks.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::StorySelect {
namespace {

namespace COST = Constants::HOURGLASS_COST::STORY_SELECT;
namespace ROUTES = Constants::ROUTES;
namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;
using Cloud::Client::Player;
using Control::Audio;

// Ties a route to the check that lets a player skip it. The check is a member pointer, so it runs
// on the current Player when the story is entered, not when the button is set up.
struct Story {
    std::string_view commonRoute;
    bool (Player::*canSkipCommonRoute)() const;
};

constexpr Story kCasual{ROUTES::COMMON_1, &Player::CanSkipCasualCommonRoute};
constexpr Story kDeep{ROUTES::COMMON_2, &Player::CanSkipDeepCommonRoute};
constexpr Story kAnother{ROUTES::COMMON_3, &Player::CanSkipAnotherCommonRoute};

void BackToPreviousScene() {
    Audio::StartSfx(SFX::DIGI_COWBELL);
    Control::Level::LoadScene("ModeSelect", true);
}

// The offer is captured by value because the tap comes after the caller's Action is gone.
void SellOnTap(const Platform::Button& button, const Platform::Action& offer) {
    button.OnClick([offer] {
        Audio::StartSfx(SFX::CHIME_BLIP);
        offer();
    });
}

}  // namespace

/// Lets the player choose the story of a new play-through, and sells the locked ones.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    void SetUpDeepStory();
    void SetUpAnotherStory();
    void ChangeAnotherStoryButtonLayOut();
    void Open(const Platform::Button& button, const Story& story);
    void ChooseStory(const Story& story);
    void EnterStory(const Story& story);
    void DoDownloadCommonAssetBundleAndStartPrologue(const std::string& myTargetRoute);

    Platform::Button backButton{this, "backButton"};
    Platform::Button casualStoryButton{this, "casualStoryButton"};
    Platform::Button deepStoryButton{this, "deepStoryButton"};
    Platform::Button AnotherStoryButton{this, "AnotherStoryButton"};
    Platform::Button SorelStoryButton{this, "SorelStoryButton"};
    Platform::Label SorelStoryUnlockPriceText{this, "SorelStoryUnlockPriceText"};
    Platform::Link<Control::Prologue> prologue{this, "prologue"};
};

void BoardManager::Start() {
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    backButton.SetAction(BackToPreviousScene);
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::MODE_SELECT);
    Open(casualStoryButton, kCasual);
    // The steps below read Manager::Player->User, so they must not run without a login.
    if (!Manager::IsLoggedIn()) return;
    SetUpDeepStory();
    SetUpAnotherStory();
}

void BoardManager::SetUpDeepStory() {
    if (Manager::Player->User->DS) return Open(deepStoryButton, kDeep);

    const StoryButton widgets(deepStoryButton);
    const int price = DeepStoryPrice();
    const int discountRate = Event::EventManager::GetOpenDeepStory_DiscountRate();
    // A rate below 1 counts as no sale: 0 shows goPrice and the plain offer, 20 shows
    // goPrice_Discount and the sale popup.
    widgets.SetActive_Discount(discountRate >= 1);
    if (discountRate < 1) {
        widgets.txtPriceText.SetText(std::to_string(price));
        SellOnTap(deepStoryButton, UnlockDeepStory);
    } else {
        widgets.txtPriceText_Discount.SetText(Platform::Text::Format(
            "<color=yellow>{0}</color>", Platform::Discount::PriceLessWholeSaving(price, discountRate)));
        SellOnTap(deepStoryButton, [=] { ShowDiscountMessage(price, discountRate); });
    }
}

void BoardManager::SetUpAnotherStory() {
    if (!Manager::Player->User->AS) {
        StoryButton(AnotherStoryButton).txtPriceText.SetText(std::to_string(COST::UNLOCK_AS_STORY_ALL));
        return SellOnTap(AnotherStoryButton, UnlockAnotehrStory);
    }
    Open(AnotherStoryButton, kAnother);
    // Sorel's part has a flag of its own: the story can be open while that part is still for sale
    // on a separate button.
    if (!Manager::Player->User->AsSorel) ChangeAnotherStoryButtonLayOut();
}

/// For a player who bought the story before it had Sorel's part.
void BoardManager::ChangeAnotherStoryButtonLayOut() {
    AnotherStoryButton.Set("lockedMember", Constants::NAMES::SOREL);
    AnotherStoryButton.Set("kindSuffix", "(Tolvek)");
    SorelStoryUnlockPriceText.SetText(std::to_string(COST::UNLOCK_AS_SOREL_STORY));
    SorelStoryButton.OnClick(UnlockSorelStory);
    SorelStoryButton.Show();
}

void BoardManager::Open(const Platform::Button& button, const Story& story) {
    button.Set("locked", false);
    button.OnClick(Guard([this, story] { ChooseStory(story); }));
}

void BoardManager::ChooseStory(const Story& story) {
    Audio::StartSfx(SFX::PAD_GLOW_WELCOME2);
    // The casual story is open without a login too, so Player can be null; the tap then only makes
    // its sound.
    if (!Manager::Player) return;
    // No scripts means no progress to lose, so the warning is left out. Otherwise EnterStory runs
    // only after the player has had the slot erased.
    if (Manager::Player->Scripts.empty()) return EnterStory(story);
    OfferToStartOver("popup.storyselect_warning", Guard([this, story] { EnterStory(story); }));
}

void BoardManager::EnterStory(const Story& story) {
    // Both flags are written on each entry, so neither is left over from an earlier choice:
    // COMMON_2 makes both false.
    Control::Route::isCasualStory = story.commonRoute == ROUTES::COMMON_1;
    Control::Route::IsAnotherStory = story.commonRoute == ROUTES::COMMON_3;
    if (std::invoke(story.canSkipCommonRoute, *Manager::Player)) return Control::Level::LoadScene("RouteSelect", true);
    DoDownloadCommonAssetBundleAndStartPrologue(std::string(story.commonRoute));
}

void BoardManager::DoDownloadCommonAssetBundleAndStartPrologue(const std::string& myTargetRoute) {
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetDownloadStoryCommonAssetBundleList(myTargetRoute);
    // The list is set for the route before the update starts. myTargetRoute is copied into the
    // callback, as it refers to a temporary of EnterStory that is gone once this returns.
    Control::LoadingSteps::UpdateBundlesUnasked(
        Guard([this, myTargetRoute] { prologue->StartNewCommonRoute(myTargetRoute); }));
}

}  // namespace Nimbra::StorySelect

NIMBRA_COMPONENT(Nimbra::StorySelect::BoardManager)
