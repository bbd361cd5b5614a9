/*
 * Plays the short scene in which one member of the staff speaks a line about the guest on the
 * detail card. Enabling the object starts it: OnEnable reads the comment and the voice number from
 * GuestDetail, slides the speaker in and starts the routine that shows the text. A press on a
 * continue button leads through the reward, if it is still due, to the fade-out, which clears the
 * stage and hides the object until the next viewing. The card must therefore hold its guest's data
 * before this object is enabled.
 */
#include <array>

#include "asset_bundles/config/asset_bundle.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "guests/guest_list/component/guest_detail.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/layout/background_view.h"
#include "interface/layout/tray.h"
#include "interface/sprite_control/visual_novel.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/chat/command/fiddler/basic.h"

namespace Nimbra::GuestList::Component {
namespace {

using Cloud::Manager;
using Control::Audio;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::Tween;

/// A member of the staff who can speak about a guest.
struct Speaker {
    std::string code;
    float onStage;
    float offStage;

    // The code "s" matches a speaker that merely contains it, such as "s_1"; the other codes need
    // the exact text.
    bool Matches(const std::string& speaker) const {
        return code == "s" ? Platform::Text::Contains(speaker, code) : speaker == code;
    }
};

/// In the order of the scene's portraits.
const std::array<Speaker, 5> kSpeakers{
    {{"h", 173, -485}, {"g", 148, -451}, {"s", 163, -471}, {"y", 154, -537}, {"j", 138, -504}}};
constexpr float kSlideSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRewardSeconds = 1.8f;

}  // namespace

/// One spoken line about a guest who came to a party. The first viewing gives an hourglass.
class BonusVisualNovel : public Platform::Component {
public:
    void Awake() override { ClearStage(); }
    void OnEnable() override;

private:
    void BringInSpeaker(const std::string& code);
    Platform::Routine DoShowTextView(std::string code, std::string text);
    void PlayVoice(const std::string& code) const;
    Platform::Routine DoFinishAndFadeOut();
    void DoFadeOut(const Action& next);
    void ClearStage();
    void SaveData();
    static void AppearHourglass(const Action& success);

    Platform::Link<GuestDetail> guestDetail{this, "guestDetail"};
    Platform::Link<Layout::Tray> tray{this, "topBar"};
    Platform::Link<Layout::BackgroundView> backgroundImage{this, "backgroundImage"};
    Platform::Object speakBox{this, "speakBox"};
    Platform::Graphic speekerBoxImage{this, "speekerBoxImage"};
    Platform::Label contents{this, "contents"};
    Platform::Label name{this, "name"};
    Platform::Object fadeImage{this, "fadeImage"};
    Platform::Button continue1{this, "continue1"};
    Platform::Button continue2{this, "continue2"};
    Platform::Object rewardLayer{this, "rewardLayer"};
    int npcVoice = 0;
};

void BonusVisualNovel::OnEnable() {
    fadeImage.Hide();
    const auto [code, text] = Chat::Command::Fiddler::Basic::ParseSpeakerAndText(guestDetail->npcComment);
    npcVoice = guestDetail->npcVoiceIndex;
    // The object is hidden between viewings, not destroyed, so an hourglass from an earlier reward
    // would still be lying here.
    for (const auto& hourglass : rewardLayer.Children()) hourglass.Destroy();
    BringInSpeaker(code);
    // Must follow BringInSpeaker, because the box is chosen by the name which that method has just
    // put in the label.
    SpriteControl::VisualNovel::GetBoxBackgroundSprite(name.Text(), speekerBoxImage, false);
    backgroundImage->ChangeImage("party");
    StartRoutine(DoShowTextView(code, text));
}

void BonusVisualNovel::BringInSpeaker(const std::string& code) {
    const auto npcs = BindAll("npc");
    for (size_t index = 0; index < kSpeakers.size(); ++index) {
        // Portraits and kSpeakers share one index. A code that matches no speaker moves no
        // portrait and leaves the name as ClearStage left it, empty.
        if (!kSpeakers[index].Matches(code)) continue;
        Tween::MoveX(npcs.at(index), kSpeakers[index].onStage, kSlideSeconds);
        name.SetText(Translation::Get("name." + kSpeakers[index].code));
    }
}

// Takes its strings by value: the routine goes on after OnEnable has returned, when references to
// that method's locals would dangle.
Platform::Routine BonusVisualNovel::DoShowTextView(std::string code, std::string text) {
    co_await Platform::Seconds(kFadeSeconds);
    speakBox.Show();
    contents.SetText(text);
    PlayVoice(code);
    // The actions are attached once the line is on show, and both buttons lead to the same ending.
    for (const auto& button : {continue1, continue2})
        button.SetAction(Guard([this] { StartRoutine(DoFinishAndFadeOut()); }));
}

void BonusVisualNovel::PlayVoice(const std::string& code) const {
    if (!Constants::SETTING::PREFS::SOUND::IsPlayVoice(code)) return;
    // The clip is named after the guest's number, which counts from 1: the guest with index 4
    // plays clip "5".
    Audio::PlayVoiceEveryWhere(std::to_string(npcVoice), Constants::ASSET_BUNDLE::PARTY_VOICES);
}

Platform::Routine BonusVisualNovel::DoFinishAndFadeOut() {
    // Both buttons are disarmed before the pause below; otherwise a second press could start this
    // routine again and give a second reward.
    continue1.ClearActions();
    continue2.ClearActions();
    Action reward;
    if (!Manager::Player->GetLifeTimeGuestRewardState(guestDetail->npcName)) {
        Platform::Object::Instantiate("GuestList/RewardHourglass", rewardLayer);
        co_await Platform::Seconds(kRewardSeconds);
        // Saving is only prepared here. DoFadeOut runs it when the screen is covered, while a
        // guest whose reward was already given skips both the hourglass and the save.
        reward = Guard([this] { SaveData(); });
    }
    DoFadeOut(reward);
}

void BonusVisualNovel::DoFadeOut(const Action& next) {
    Audio::StopVoice();
    fadeImage.SetAlpha(0);
    fadeImage.Show();
    Tween::Fade(fadeImage, 1, kFadeSeconds).OnComplete(Guard([this, next] {
        ClearStage();
        next();
        Self().Hide();
    }));
}

void BonusVisualNovel::ClearStage() {
    name.SetText("");
    contents.SetText("");
    speakBox.Hide();
    const auto npcs = BindAll("npc");
    // Each portrait returns to its own place off stage, from where the next viewing slides it in:
    // "h" goes back to -485 and later moves to 173.
    for (size_t index = 0; index < kSpeakers.size(); ++index) npcs.at(index).SetOffset({kSpeakers[index].offStage, 0});
}

/// The flag is saved before the hourglass is credited, so that no failure can give it twice.
void BonusVisualNovel::SaveData() {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.save_guest_data"));
    // Copied, because the callbacks below may run after the card has moved on to another guest.
    const std::string guest = guestDetail->npcName;
    const Action credited = [guest, bar = tray.Get()] {
        Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::GUEST_VIEW, guest);
        if (bar) bar->SetHourGlassAmount(0);
        UserInterface::SoftLoadingViewOblirerate();
    };
    // Each step starts in the callback of the one before: first the guest's flag, then the guest
    // save, then the currency. The loading view stays up until the last step reports back.
    Manager::Player->SaveLifeTimeGuest(guest, false, true, [credited] {
        Manager::Player->SaveIfGuestDirty([credited] { AppearHourglass(credited); });
    });
}

void BonusVisualNovel::AppearHourglass(const Action& success) {
    Audio::StartSfx(Constants::AUDIO::SFX::CHIME_CLICKBELL_TRIO);
    // On failure `success` does not run, so this callback has to close the loading view itself
    // before it shows the error.
    Manager::Player->UpdateCurrency(1, Constants::LOGGLY::ACTION::HOURGLASS::VIEW_GUEST, success, [] {
        UserInterface::SoftLoadingViewOblirerate();
        UserInterface::ShowPopup(Translation::Get("general.error_network"));
    });
}

}  // namespace Nimbra::GuestList::Component

NIMBRA_COMPONENT(Nimbra::GuestList::Component::BonusVisualNovel)
