/*
 * Runs the main menu: it wipes state left by earlier screens, loads the text bundles, greets the
 * player and leads on to the story, the saves, the replays and the special content. Awake handles
 * the flags, the bundles and the unlocked buttons; Start marks the session as signed in, binds the
 * clicks and starts the typed texts. An event check then reports to OnEventsChecked, which starts
 * the pop-ups. The typed texts share the board's inFocus flag, and the back action switches
 * between quitting and closing the save panel.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/engine.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "timeline/greeting/greeting_infomation.h"
#include "timeline/mode_select/start_up_popups.h"
#include "timeline/start_over.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::ModeSelect {
namespace {

using AssetBundleSystem::AssetBundleManager;
using Cloud::Manager;
using Control::Extra;
using Control::GamePlay;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::Resources;
using Platform::Routine;
using Threading::MainThread;

constexpr float kGreetingSecondsPerLetter = 0.05f;
// Seconds per letter despite the name, so a larger value types more slowly.
constexpr float EffactSpeed = 0.08f;

void Chime() { Control::Audio::StartSfx(Constants::AUDIO::SFX::CHIME_CLICKBELL_TRIO); }

void BackToPreviousScene() { MainThread::SetAndroidBackButtonToShowAppQuitPopUp("general.exit"); }

/// Forgets whatever the story, replay and special screens have left switched on.
void ClearPlayFlags() {
    Extra::IsBeHindStory = false;
    Extra::AfterEndingMode = false;
    Extra::IsIvrelAfterEnding = false;
    Extra::ExtraPhoneSelect = false;
    Extra::ExtraSelectScene.clear();
    Extra::SetOffExtraMode();
    GamePlay::InTolvekAfterEnding = false;
    GamePlay::InSeasonal = false;
    GamePlay::InSeasonalViewedKey.clear();
    GamePlay::InSeasonalLastAnchoredPosition = {};
    GamePlay::InSeasonalChatroomLastAnchoredPosition = {};
    Control::ValentineSpecial::SetValentine(false);
    // The messenger may not exist at this point, so its flag is cleared only if it does.
    if (const auto messenger = Chat::Command::Controller::Arbiter::MessengerController) {
        messenger->Config.IsEventChatRoom = false;
    }
}

Routine LoadAndContinue(Action successAction) {
    namespace BUNDLE = Constants::ASSET_BUNDLE;
    const std::string suffix = AssetBundleManager::GetLanguageSuffix();
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_asset_scenario"));
    // Loaded first and without the language suffix, unlike the four that follow.
    co_await AssetBundleManager::LoadBundle(BUNDLE::TEXT_BRIDGE);
    static constexpr std::array kTexts{BUNDLE::TEXT_PHONE, BUNDLE::TEXT_PROFILE, BUNDLE::TEXT_SCENARIO,
                                       BUNDLE::TEXT_MESSAGES};
    for (const char* bundle : kTexts) co_await AssetBundleManager::LoadBundle(bundle + suffix);
    UserInterface::SoftLoadingViewCloseDown();
    // Runs after the loading view is closed. For this menu it sets the back button to the quit
    // prompt, which is therefore in place once the bundles are loaded.
    successAction();
}

/// Types only while `inFocus`, and goes on from where it stood.
Routine TextEffector(Platform::Label label, std::string text, float secondsPerLetter, bool loops, const bool& inFocus) {
    // The label and the text are held by the routine itself, which outlives the call that started
    // it. inFocus is a reference, so that changes are seen, and its owner has to outlive the
    // routine.
    do {
        // Counts visible letters, so tags take no step of their own. Five letters at 0.05 seconds
        // need at least 0.25 seconds.
        for (int length = 1; length <= Platform::RichText::VisibleLength(text); ++length) {
            // Waited on before each letter, not once per text, so that typing can stop in the
            // middle.
            co_await Platform::UntilEvent([&inFocus] { return inFocus; });
            label.SetText(Platform::RichText::Truncate(text, length));
            co_await Platform::Seconds(secondsPerLetter);
            co_await Platform::NextFrame();
        }
        // Also keeps a looping empty text from spinning: with no letters to type, this is the one
        // wait it reaches.
        co_await Platform::Seconds(1);
    } while (loops);
}

void ShowWarningMessage() {
    OfferToStartOver("special.original_warning", [] {
        Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::START_OVER, "(original game start)game start over.");
        Level::LoadNormalGameStartScene();
    });
}

void LoadStorySelect() {
    Chime();
    // On a special route under the April Fools theme, two prompts follow one another: the theme
    // pop-up and, after its OK, the offer to start over.
    const Action enter = Control::Special::CheckSpecialRoute() ? ShowWarningMessage : Level::LoadNormalGameStartScene;
    if (!GamePlay::AprilFoolsTheme()) return enter();
    UserInterface::ShowPopup(Translation::Get("original.aprilfools_theme"), {.okEvent = enter});
}

void LoadSaveDataScene(bool load) {
    Level::LoadSaveStateList(load ? Constants::SAVE_STATE::LOAD : Constants::SAVE_STATE::SAVE, true);
}

void LoadAfterEnding() {
    Chime();
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetAfterEndingDownloadAssetBundleList();
    Control::LoadingSteps::UpdateBundlesUnasked(Level::LoadAfterEnding);
}

void LoadExtra() {
    Chime();
    Level::LoadExtraScene();
}

void LoadSpecial() {
    Extra::BeforeDLCType = Constants::DLC_ITEM::eDLCType::None;
    Chime();
    Level::LoadScene("Special", true);
}

void LoadSeasonal() {
    // ClearPlayFlags takes this back when the menu wakes again.
    GamePlay::InSeasonal = true;
    Level::LoadScene("Seasonal", true);
}

}  // namespace

/// The hub at the end of the start-up chain. The session counts as signed in from here on.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override { inFocus = focused; }

private:
    void BindButtons();
    void SetButtonActivate();
    void SetLoadPanelActive(bool active);
    void SetOriginalGreetings();
    void PlayGreeting(const Greeting::GreetingFileInfomation& greeting);
    void OnEventsChecked(const Action& closeOverlay);

    Platform::Button storyButton{this, "storyButton"};
    Platform::Button saveLoadButton{this, "saveLoadButton"};
    Platform::Button extraButton{this, "extraButton"};
    Platform::Button afterEndingButton{this, "afterEndingButton"};
    Platform::Button specialButton{this, "specialButton"};
    Platform::Button SeasonalButton{this, "SeasonalButton"};
    Platform::Object SeasonalSaleImage{this, "SeasonalSaleImage"};
    Platform::Object savePanel{this, "savePanel"};
    Platform::Button saveButton{this, "saveButton"};
    Platform::Button loadButton{this, "loadButton"};
    Platform::Button closePanelButton{this, "closePanelButton"};
    Platform::Object greetingCard{this, "greetingCard"};
    Platform::Image NpcImageComponent{this, "NpcImageComponent"};
    Platform::Label speakerName{this, "speakerName"};
    Platform::Label MainText{this, "MainText"};
    Platform::Label SubText{this, "SubText"};
    Platform::Label EffectText{this, "EffectText"};
    /// The typed lines wait while the player is away from the window.
    bool inFocus = true;
};

void BoardManager::Awake() {
    ClearPlayFlags();
    MainThread::EnqueueCoroutine(LoadAndContinue(Guard(BackToPreviousScene)));
    Control::Audio::PlayMainBgm();
    // Without a player there is no photo to set and no progress to unlock buttons by; the steps
    // above do not need one.
    if (!Manager::Player) return;
    if (!Manager::GetProfilePhoto()) Manager::SetProfilePhoto(Resources::LoadSprite("PlayerProfile/01"));
    SetButtonActivate();
}

void BoardManager::Start() {
    Manager::runLoginProcess = false;
    Manager::SetIsLoggedIn(true);
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::MODE_SELECT);
    BindButtons();
    SetOriginalGreetings();
    StartRoutine(
        TextEffector(EffectText, Constants::ENVIRONMENT::DEFAULT_TEXT_EFFECT_STRING, EffactSpeed, true, inFocus));
    Event::EventManager::RuntimeEventCheck(
        Guard([this](const Action& closeOverlay) { OnEventsChecked(closeOverlay); }));
}

void BoardManager::BindButtons() {
    storyButton.OnClick(LoadStorySelect);
    extraButton.OnClick(LoadExtra);
    afterEndingButton.OnClick(LoadAfterEnding);
    specialButton.OnClick(LoadSpecial);
    SeasonalButton.OnClick(LoadSeasonal);
    saveLoadButton.OnClick(Guard([this] { SetLoadPanelActive(true); }));
    closePanelButton.OnClick(Guard([this] { SetLoadPanelActive(false); }));
    // The argument picks the mode of the shared list scene: false saves, true loads.
    saveButton.OnClick([] { LoadSaveDataScene(false); });
    loadButton.OnClick([] { LoadSaveDataScene(true); });
}

void BoardManager::SetButtonActivate() {
    // Buttons are switched on here but not off, so one that should stay locked has to be disabled
    // in the scene.
    if (Manager::CanShowExtra()) extraButton.SetInteractable(true);
    if (Manager::CanShowAfterEnding()) afterEndingButton.SetInteractable(true);
}

void BoardManager::SetLoadPanelActive(bool active) {
    Chime();
    savePanel.SetActive(active);
    if (active) {
        // While the panel is open, the back action closes it by calling this method again, and
        // that call puts the quit prompt back.
        MainThread::backToPreviousSceneAction = Guard([this] { SetLoadPanelActive(false); });
    } else {
        BackToPreviousScene();
    }
    UserInterface::SetTitleBannerText(active ? Constants::TITLE_BANNER::SAVE_LOAD
                                             : Constants::TITLE_BANNER::MODE_SELECT);
}

void BoardManager::SetOriginalGreetings() {
    // The greeting component has to be awake before this runs, as its Instance is used directly.
    const auto greeting = Greeting::GreetingInfomation::Instance->Get();
    greetingCard.SetActive(greeting.has_value());
    if (greeting) PlayGreeting(*greeting);
}

void BoardManager::PlayGreeting(const Greeting::GreetingFileInfomation& greeting) {
    const std::string language = Localization::Locality::GetLanguage();
    greetingCard.Set("readsEnglish", language == Constants::LOCALE::ENGLISH);
    // A speaker who is none of the greeting cast has neither a picture nor a name to show.
    const bool cast = Constants::NAMES::GREETINGS_CHARACTERS.Contains(greeting.NpcName);
    NpcImageComponent.SetSprite(cast ? Resources::LoadSprite("Portraits/" + greeting.NpcName) : Platform::Sprite());
    speakerName.SetText(cast ? Translation::Get("name." + greeting.NpcName) : "");
    // Spanish readers get the Spanish text as the main line, others the Korean; the English text
    // goes to SubText in either case.
    const std::string& mainText = language == Constants::LOCALE::SPANISH ? greeting.SpnText : greeting.KorText;
    // The two lines are typed side by side by separate routines. Each holds its own copy of the
    // text, since the greeting is gone once SetOriginalGreetings returns.
    StartRoutine(TextEffector(MainText, mainText, kGreetingSecondsPerLetter, false, inFocus));
    StartRoutine(TextEffector(SubText, greeting.EngText, kGreetingSecondsPerLetter, false, inFocus));

    namespace SETTING = Constants::SETTING;
    const auto audioSource = Self().AddComponent<Platform::AudioSource>();
    audioSource->SetVolume(
        Platform::StoredSettings::GetFloat(SETTING::PREFS::SOUND::CHARACTER_VOICE, SETTING::DEFAULT::SOUND::VOICE));
    // The folder belongs to the band of the last Get, so the clip has to be looked up before
    // another Get can move to a different band.
    audioSource->SetClip(
        Resources::LoadClip(Greeting::GreetingInfomation::Instance->CurrentFilePath + "/" + greeting.Identifier));
    audioSource->Play();
}

void BoardManager::OnEventsChecked(const Action& closeOverlay) {
    SeasonalSaleImage.SetActive(Event::EventManager::ActiveSeasonalDiscount());
    // Closed before the pop-ups start, so that the overlay does not lie over them.
    closeOverlay();
    StartRoutine(ShowStartUpPopups());
}

}  // namespace Nimbra::ModeSelect

NIMBRA_COMPONENT(Nimbra::ModeSelect::BoardManager)
