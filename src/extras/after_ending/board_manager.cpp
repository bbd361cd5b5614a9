/*
 * Runs the board of after endings: a list of frames, from which a click leads to a character's
 * panel or the secret one. A change of panel goes through `StartChangePanel`, which first loads
 * the character's background when there is one, and then `FadeInOut`, which dresses the stage and
 * swaps the panels. `selectedEndingType` must be set before that, as the background and the
 * sliding picture are looked up by it. Flags in `GamePlay` and `Extra` outlive the scene, so that
 * `Start` can bring the player back to a panel.
 */
#include "extras/after_ending/board_manager.h"

#include <algorithm>

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/after_ending/after_ending_helper.h"
#include "extras/after_ending/npc_name_module.h"
#include "extras/after_ending/tolvek/panel.h"
#include "extras/panel_fade.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"

namespace Nimbra::AfterEnding {
namespace Component {

/// One frame of the list.
class AfterFrameItem : public Platform::Component {
public:
    // Without testing mode and without a player, the button keeps the state it had.
    void SetData(const std::string& type, const Platform::Action& action) {
        nameModule->SetDataFromCloudPhotos(type);
        if (Control::GamePlay::InTestingMode) {
            viewButton.SetInteractable(true);
        } else if (Cloud::Manager::Player) {
            viewButton.SetInteractable(AfterEndingHelper::GetAfterEndingState(type));
        }
        viewButton.SetAction(action);
    }

private:
    Platform::Link<NpcNameModule> nameModule{this, "nameModule"};
    Platform::Button viewButton{this, "viewButton"};
};

}  // namespace Component

namespace {

namespace BANNER = Constants::TITLE_BANNER;
namespace SFX = Constants::AUDIO::SFX;
namespace TYPE = Constants::AFTER_ENDING::TYPE;
using AssetBundleSystem::AssetBundleManager;
using AssetBundleSystem::BundleType;
using Control::Audio;
using Control::Extra;
using Control::GamePlay;
using Control::UserInterface;
using Threading::MainThread;

// `type` names the frame in the list and is what `AfterEndingHelper` is asked about; `code` is
// what gets selected, and names the picture.
struct Frame {
    const char* type;
    /// What a click selects.
    const char* code;
    /// Null for a secret ending, which has no picture either.
    const char* background = nullptr;
    // Horizontal offsets of the picture while its character's panel shows, and while it waits
    // outside.
    float pictureOnStage = 0;
    float pictureOffStage = 0;
};

// `SetUpFrames` looks up a child `frame_` plus type for each entry, and `picture_` plus code for
// each with a background, so a new entry needs them in the layout.
constexpr Frame kFrames[] = {
    {TYPE::TORVANE, "h", "h_room", 207, -365},
    {TYPE::DRAV, "g", "g_room", 213, -331},
    {TYPE::CORVIN, "s", "s_room", 176, -351},
    {TYPE::PELLARO, "y", "y_room", 157, -417},
    {TYPE::MIRELKA, "j", "j_hallway", 162, -384},
    {TYPE::TOLVEK, "v", "vs_room", 160, -384},
    {TYPE::SOREL, "x", "manor_garden_night", 100, -295.6f},
    {TYPE::SECRET1, Constants::NAMES::SECRETENDING1},
    {TYPE::SECRET2, Constants::NAMES::SECRETENDING2},
};

// Null for an unknown code, which includes the empty one before a first selection.
const Frame* FindFrame(const std::string& code) {
    const auto found = std::ranges::find_if(kFrames, [&](const Frame& frame) { return code == frame.code; });
    return found == std::end(kFrames) ? nullptr : found;
}

Platform::Object PictureOf(const Platform::Object& hub, const Frame& frame) {
    return hub.Child(std::string("picture_") + frame.code);
}

}  // namespace

void BoardManager::Awake() {
    Audio::PlayMainBgm();
    GamePlay::InTestingMode = false;
    Extra::ExtraMode = true;
    Extra::AfterEndingMode = true;
    // Kept while still untouched, for `DressStage` to put back with the list.
    defaultBackground = backgroundPicture.GetSprite();
}

void BoardManager::Start() {
    ListenForBackKey();
    backButton.OnClick(Guard([this] { LoadPreviouseScene(); }));
    Control::NPCProfile::UpdateInfo(true);
    Control::ValentineSpecial::SetValentine(false);
    SetUpFrames();
    SetPanelActive(PANEL::LIST);

    if (GamePlay::InTolvekAfterEnding) {
        DressStage(PANEL::TOLVEK_AFTERENDING, {});
        SetPanelActive(PANEL::TOLVEK_AFTERENDING);
    }
    if (GamePlay::InAfterAnding || GamePlay::InFreeTalk) ReopenPanel();
    // Of several reasons to open a panel the last one wins, since each new change outdates the one
    // before.
    OpenRequestedPanel(GamePlay::InSelectAfterEnding, PANEL::CHARACTER_ENDING);
    OpenRequestedPanel(Extra::FreeTalkListViewWithNpc, PANEL::FREE_TALK);
}

void BoardManager::SetUpFrames() {
    for (const Frame& frame : kFrames) {
        const auto item =
            listPanel.Child(std::string("frame_") + frame.type).GetComponent<AfterEnding::Component::AfterFrameItem>();
        item->SetData(frame.type, Guard([this, code = frame.code] { SetButtonAction(code); }));
        if (frame.background) PictureOf(Self(), frame).SetOffset({frame.pictureOffStage, 0});
    }
}

void BoardManager::ReopenPanel() {
    // Cleared first, so that an unknown code does not leave the request standing for the next
    // start.
    GamePlay::InAfterAnding = false;
    if (!FindFrame(GamePlay::InAfterEndingType)) return;
    DoInitFadeIn();
    SetButtonAction(GamePlay::InAfterEndingType);
}

void BoardManager::OpenRequestedPanel(std::string& request, PANEL panel) {
    if (request.empty()) return;
    DoInitFadeIn();
    // Hidden at once rather than in the fade: a step back during the load then leads to the list,
    // not out of the scene.
    listPanel.Hide();
    // Emptied as it is taken, so that the request is served once.
    selectedEndingType = std::exchange(request, {});
    StartChangePanel(panel, BACKGROUND_TYPE::CHARACTER);
}

void BoardManager::SetButtonAction(const std::string& endingType) {
    Audio::StartSfx(SFX::MUSIC_GLASS_SELECT);
    selectedEndingType = endingType;
    // The characters' codes are single letters, so none of them can contain "se".
    if (Platform::Text::Contains(endingType, "se")) {
        StartChangePanel(PANEL::SECRET_ENDING, BACKGROUND_TYPE::NORMAL);
    } else {
        StartChangePanel(PANEL::CHARACTER_ENDING, BACKGROUND_TYPE::CHARACTER);
    }
}

void BoardManager::StartChangePanel(PANEL panel, BACKGROUND_TYPE backgroundType) {
    // Numbers the change, so that a load that ends late is dropped: after two clicks on a fresh
    // board the first load holds 1, finds 2 and does nothing.
    const int change = ++changeCount;
    const Frame* frame = FindFrame(selectedEndingType);
    if (backgroundType == BACKGROUND_TYPE::NORMAL || !frame || !frame->background) return FadeInOut(panel, {});

    const std::string name = UserInterface::LocalizeTextureCheck(frame->background);
    const auto loaded = Guard([this, change, panel, name] {
        if (change == changeCount) FadeInOut(panel, name);
    });
    MainThread::EnqueueCoroutine(AssetBundleManager::LoadBundle(
        Constants::ASSET_BUNDLE::DIRECTORY::BIG_TEXTURE + ("/" + name), BundleType::BIG_IMAGE, loaded));
}

void BoardManager::DoInitFadeIn() {
    fadeImage.Show();
    fadeImage.SetAlpha(1);
}

void BoardManager::FadeInOut(PANEL panel, const std::string& backgroundName) {
    // One fade at a time, as two would both drive `fadeImage`.
    StopAllRoutines();
    StartRoutine(FadeThroughBlack(fadeImage, Guard([this, panel, backgroundName] {
                                      DressStage(panel, backgroundName);
                                      SetPanelActive(panel);
                                  })));
}

void BoardManager::DressStage(PANEL panel, const std::string& backgroundName) {
    const bool underStars = panel == PANEL::TOLVEK_AFTERENDING;
    // Records that this panel is on, for `Start` to open it again; a change to another panel
    // clears it.
    GamePlay::InTolvekAfterEnding = underStars;
    starEffect.SetActive(underStars);
    background.SetActive(!underStars);
    backgroundPicture.SetScale(panel == PANEL::SECRET_ENDING ? 1.5f : 1);

    if (!backgroundName.empty()) UserInterface::ChangeBackground(backgroundName);
    if (panel == PANEL::LIST) backgroundPicture.SetSprite(defaultBackground);
    // Free talk leaves the picture where it stands.
    if (panel != PANEL::FREE_TALK) SlidePicture(panel == PANEL::CHARACTER_ENDING);
}

void BoardManager::SlidePicture(bool onStage) {
    const Frame* frame = FindFrame(selectedEndingType);
    if (!frame || !frame->background) return;
    const auto picture = PictureOf(Self(), *frame);
    // A slide still under way would pull against the new one.
    Platform::Tween::KillAll(picture);
    Platform::Tween::MoveX(picture, onStage ? frame->pictureOnStage : frame->pictureOffStage, 1);
}

void BoardManager::SetPanelActive(PANEL panel) {
    // Both in the order of PANEL.
    const Platform::Object panels[] = {tolvekPanel.Item(), characterPanel, secretPanel, freeTalkPanel, listPanel};
    constexpr int kBanners[] = {BANNER::AFTER_ENDING, BANNER::AFTER_ENDING, BANNER::SECRET_ENDING, BANNER::FREE_TALK,
                                BANNER::AFTER_ENDING};
    // Hiding all five first leaves just the chosen one active, which `LoadPreviouseScene` relies
    // on to tell where the player is.
    for (const auto& object : panels) object.Hide();
    panels[static_cast<int>(panel)].Show();
    UserInterface::SetTitleBannerText(kBanners[static_cast<int>(panel)]);
    if (panel == PANEL::TOLVEK_AFTERENDING) tolvekPanel->EnablePanel();
}

void BoardManager::ListenForBackKey() {
    MainThread::backToPreviousSceneAction = Guard([this] { LoadPreviouseScene(); });
}

void BoardManager::LoadPreviouseScene() {
    Audio::StartSfx(SFX::DIGI_COWBELL);
    StopAllRoutines();
    // Makes a load still under way stale, so that it cannot open its panel after the step back.
    ++changeCount;
    // The dispatcher forgets the action once it has run, and most steps back stay in this scene.
    ListenForBackKey();
    GamePlay::InFreeTalk = false;

    if (listPanel.IsActiveSelf()) {
        AssetBundleManager::Unload(BundleType::BIG_IMAGE);
        Extra::SetOffExtraMode();
        return Control::Level::LoadModeSelect();
    }
    // `Start` can open this panel with nothing selected, and the character's panel needs a
    // selection for its background and picture.
    if (GamePlay::InTolvekAfterEnding) selectedEndingType = TYPE::TOLVEK;
    if (freeTalkPanel.IsActiveSelf() || GamePlay::InTolvekAfterEnding) {
        return StartChangePanel(PANEL::CHARACTER_ENDING, BACKGROUND_TYPE::CHARACTER);
    }
    GamePlay::InAfterAnding = false;
    // Read and cleared together, so that the detour to the other scene is taken once.
    if (std::exchange(GamePlay::InTolvekAfterEndDLC, false)) {
        return Control::Level::LoadScene(Constants::LEVELS::SPECIAL, true);
    }
    StartChangePanel(PANEL::LIST, BACKGROUND_TYPE::NORMAL);
}

}  // namespace Nimbra::AfterEnding

NIMBRA_COMPONENT(Nimbra::AfterEnding::BoardManager)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::AfterFrameItem)
