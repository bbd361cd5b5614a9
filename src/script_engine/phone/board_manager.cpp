/*
 * Runs the call screen from ringing to hanging up. Start sends a replay straight to AnswerClick,
 * an incoming call to Ring and an outgoing one to WaitForAnswer; the last answers itself after a
 * random wait, while an incoming call left ringing ends in HangUp. Answering swaps the panels and
 * sets the controller's CanContinue, the flag that pausing, hanging up and the hang-up question
 * clear to hold the script. The back key acts as the hang-up button until the call is over, except
 * while that question is open.
 */
#include <cmath>

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "foundation/threading/main_thread.h"
#include "interface/component/modal_popup.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/layout/top_canvas.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/phone.h"
#include "script_engine/phone/incoming_call.h"
#include "script_engine/phone/portrait.h"

namespace Nimbra::Phone {
namespace {

namespace Sfx = Constants::AUDIO::SFX;
using Control::Audio;
using Localization::Translation;
using Threading::MainThread;
using Controller = Chat::Command::Controller::Phone;

constexpr char kWaitingTone[] = "phone_waiting";
constexpr char kRingtones[] = "Sound/Ringtone/Phone/";
constexpr int kRingSeconds = 11;
constexpr int kShortestWaitSeconds = 4;

}  // namespace

/// The call screen: it rings, and then it talks.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;

private:
    // The type of the active call decides the direction; a null call counts as not incoming.
    bool IsIncoming() const { return std::dynamic_pointer_cast<IncomingCall>(_phoneCall) != nullptr; }
    void ListenToBackKey();
    void Ring();
    void WaitForAnswer();
    Platform::Routine CountTime();
    void StopRinging();
    void AnswerClick();
    void HangUpClick();
    Platform::Routine AskToHangUp();
    void HangUp();
    void playButtonClick(bool play);

    Platform::Image characterImage{this, "characterImage"};
    Platform::Label characterName{this, "characterName"};
    Platform::Button answerButton{this, "answerButton"};
    Platform::Button hangUpButton{this, "hangUpButton"};
    Platform::Button playButton{this, "playButton"};
    Platform::Button pauseButton{this, "pauseButton"};
    Platform::Object callingPanel{this, "callingPanel"};
    Platform::Object answeredPanel{this, "answeredPanel"};
    Platform::Object callingAnim{this, "callingAnim"};
    Platform::Object connectWaitingAnim{this, "connectWaitingAnim"};
    Platform::Label countText{this, "countText"};
    Platform::Label callingText{this, "callingText"};

    // This and the controller are taken when the component is built, so the active call and the
    // phone controller must be set before the screen is created.
    std::shared_ptr<PhoneCall> _phoneCall = PhoneCall::ActivePhoneCall;
    std::shared_ptr<Controller> controller = Chat::Command::Controller::Arbiter::PhoneController;
    // Holds whichever sound is looping, the chosen ringtone or the waiting tone, so that
    // StopRinging can end either.
    std::string _ringtone;
    /// The countdown of an incoming call, or the wait for an outgoing one.
    Platform::Routine ringing;
    Platform::Routine asking;
};

void BoardManager::Awake() {
    ListenToBackKey();
    Audio::StopBgm(false);
    _ringtone = Platform::StoredSettings::GetString(Constants::SETTING::PREFS::PUSH::PHONE_SOUND,
                                                    Constants::SETTING::DEFAULT::PUSH::PHONE_SOUND);

    answerButton.SetAction(Guard([this] { AnswerClick(); }));
    hangUpButton.SetAction(Guard([this] { HangUpClick(); }));
    playButton.SetAction(Guard([this] { playButtonClick(true); }));
    pauseButton.SetAction(Guard([this] { playButtonClick(false); }));
}

void BoardManager::Start() {
    ShowPortrait(characterImage, _phoneCall->Participant);
    characterName.SetText(Translation::Get("name." + _phoneCall->Participant));
    Audio::ResetVoiceId();
    if (controller->IsReplay) return AnswerClick();
    IsIncoming() ? Ring() : WaitForAnswer();
}

void BoardManager::ListenToBackKey() {
    MainThread::backToPreviousSceneAction = Guard([this] { HangUpClick(); });
}

void BoardManager::Ring() {
    callingText.SetText(Translation::Get("phonecall.incoming_call"));
    connectWaitingAnim.Hide();
    Audio::StartSfx(_ringtone, {.loop = true, .path = kRingtones, .local = true});
    ringing = StartRoutine(CountTime());
}

void BoardManager::WaitForAnswer() {
    callingText.SetText(Translation::Get("phonecall.outgoing_call"));
    _ringtone = kWaitingTone;
    Audio::StartSfx(_ringtone, {.loop = true});
    answerButton.Hide();
    callingAnim.Hide();
    const int seconds = Probability::Next(kShortestWaitSeconds, kRingSeconds + 1);
    // The timer sits in the same routine field as the countdown, so hanging up early stops it and
    // the call isn't answered afterwards.
    ringing = Invoke(static_cast<float>(seconds), Guard([this] { AnswerClick(); }));
}

Platform::Routine BoardManager::CountTime() {
    // A notice over the call holds the countdown, so that the call can still be answered once it is closed.
    for (float left = kRingSeconds; left > 0;) {
        // Rounding up and taking 1 shows 10 at the start (11.0 gives 11 - 1) and 0 through the
        // last second (0.4 gives 1 - 1).
        countText.SetText(Platform::Text::ToString(static_cast<int>(std::ceil(left)) - 1, "D2"));
        co_await Platform::NextFrame();
        if (!TopCanvas::CoversScene()) left -= Platform::Frame::DeltaTime();
    }
    HangUp();
}

void BoardManager::StopRinging() {
    ringing.Stop();
    Audio::EndSfx(_ringtone);
}

void BoardManager::AnswerClick() {
    // Without this the countdown would go on and hang up an answered call.
    StopRinging();
    Audio::StartSfx(Sfx::MUSIC_GLASS_LO_PROMPT);
    callingPanel.Hide();
    answeredPanel.Show();
    controller->Config.CanContinue = true;
    controller->MarkCallAsAnswered();
}

void BoardManager::HangUpClick() {
    Audio::StartSfx(Sfx::MUSIC_FLUTE_NO);
    // While it still rings, or in a replay, the call ends without a question.
    if (!answeredPanel.IsActiveSelf() || controller->IsReplay) return HangUp();
    asking = StartRoutine(AskToHangUp());
}

Platform::Routine BoardManager::AskToHangUp() {
    // A choice or the pause button may be holding the call already, and must still do so after a cancel.
    const bool wasRunning = std::exchange(controller->Config.CanContinue, false);
    // With no back action set, the back key can't start a second question over this one.
    MainThread::backToPreviousSceneAction = nullptr;
    const auto popup = Control::UserInterface::ShowPopup(Translation::Get("phonecall.hanging_up"),
                                                         {.okEvent = Guard([this] { HangUp(); })});

    // Another notice may take the popup over, so its closing counts, and not its cancel button.
    co_await Platform::While([popup] { return popup && popup->Self().IsActiveSelf(); });
    controller->Config.CanContinue = wasRunning;
    ListenToBackKey();
}

void BoardManager::HangUp() {
    // Ends the wait on the popup, which would otherwise set CanContinue and the back action again
    // after the call is over.
    asking.Stop();
    MainThread::backToPreviousSceneAction = nullptr;
    controller->Config.CanContinue = false;
    Audio::PlayChatBgm();
    StopRinging();
    Controller::ReleaseVoice();
    // An outgoing call or a replay just terminates; an incoming one is marked as missed, whether
    // it was hung up while ringing or while talking, and then finishes through the controller.
    if (!IsIncoming() || controller->IsReplay) return _phoneCall->TerminateCall();
    controller->MarkCallAsMissed();
    controller->ContentFinished();
}

void BoardManager::playButtonClick(bool play) {
    Audio::StartSfx(Sfx::DIGI_BLIP_UP);
    // The voice's state decides more than the button: a playing voice is paused, and otherwise
    // play resumes it. Pressing pause with no voice playing only makes the click sound, so the
    // script runs on.
    const bool pause = Audio::IsVoicePlaying();
    if (!pause && !play) return;
    playButton.SetActive(pause);
    pauseButton.SetActive(!pause);
    Audio::PauseVoice(pause);
    controller->Config.CanContinue = !pause;
}

}  // namespace Nimbra::Phone

NIMBRA_COMPONENT(Nimbra::Phone::BoardManager)
