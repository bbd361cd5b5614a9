/*
 * Runs the controls around an open chat: title, sky, pause, speed, skipping the prologue and the
 * ways out. Start attaches the handlers, so Chat::Engine::instance has to exist by then, while a
 * missing MessengerController is merely logged. Speed has one source, the slider: the buttons move
 * it, and its change handler turns the position into a delay and stores it. The back button and
 * the back key decide separately where to go, and both end in AskToForfeit when leaving would cost
 * the room.
 */
#include "script_engine/dialogue/board_manager.h"

#include <algorithm>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/route.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/user.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/engine.h"
#include "script_engine/dialogue/sky.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Dialogue {
namespace {

namespace Levels = Constants::LEVELS;
namespace Text = Platform::Text;
using Chat::Command::Controller::Arbiter;
using Control::Extra;
using Control::GamePlay;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Threading::MainThread;

// Slider positions, where higher is faster. The delay is 1 minus the position, so kSlowest gives
// 0.7, kFastest 0.3 and kMaxSpeed none at all.
constexpr float kSlowest = 0.3f;
constexpr float kMiddleSpeed = 0.5f;
constexpr float kFastest = 0.7f;
constexpr float kMaxSpeed = 1;
constexpr float kSpeedStep = 0.05f;

struct PrologueText {
    const char* npc;
    const char* section;
};

constexpr PrologueText kPrologueTexts[] = {{"u", "p0_u"}, {"g", "p1_g"}, {"y", "p2_y"}, {"s", "p3_s"}};
constexpr PrologueText kAnotherStoryTexts[] = {
    {"x", "pas_11_1_x"}, {"g", "pas_11_2_g"}, {"s", "pas_11_3_s"}, {"j", "pas_11_4_j"}, {"v", "pas_11_5_v"}};

/// A live script with one of these in its name cannot be left by the back key.
constexpr std::string_view kScriptsWithoutExit[] = {"psa", Constants::ROUTES::DALTORVANE_DLC_ROUTE, "ae", "se",
                                                    "nerithbehind"};

// Null both without a player and without a current script, so a non-null result also proves that
// there was a player.
std::shared_ptr<Cloud::Save::Script> CurrentRecord() {
    return Cloud::Manager::Player ? Cloud::Manager::Player->CurrentScript : nullptr;
}

bool WasMissed(const Cloud::Save::Script& record) { return record.Forfeited && !record.ForceAvailable; }

bool IsBackHidden() { return Arbiter::MessengerController && Arbiter::MessengerController->Config.HideBackButton; }

bool IsEventChatRoom() { return Arbiter::MessengerController && Arbiter::MessengerController->Config.IsEventChatRoom; }

void PlayLeaveSound() { Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL); }

void LeaveTo(const std::string& scene) {
    PlayLeaveSound();
    Level::LoadScene(scene);
}

void SetPaused(bool paused) {
    using InputState = Chat::Engine::InputState;
    if (Arbiter::MessengerController) Arbiter::MessengerController->Config.IsPaused = paused;
    const auto chat = Chat::Engine::instance;
    chat->ShowInputState(paused ? InputState::Paused : InputState::Playing);
    chat->fastButton.SetInteractable(!paused);
    chat->slowButton.SetInteractable(!paused);
}

/// Nothing of the room is committed, and it counts as missed.
void ForfeitRoom() {
    const auto player = Cloud::Manager::Player;
    // Leaves before the loading view appears, since with nothing to store no callback would come
    // to change the scene.
    if (!player || !player->CurrentScript) return;
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.save_data"), true);
    player->SetAbsentChatroom();
    // The list is loaded from the callback and not right after the call, so leaving waits for the
    // store to report back. The lambda holds the record itself, so the log names this room even if
    // CurrentScript changes meanwhile.
    player->Store({Storage::Persistent::SaveFile::Scripts}, [record = player->CurrentScript] {
        Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::BACK_PREVIOUS_SCENE,
                                   Text::Format("route : {0},   name : {1},   section : {2}",
                                                Cloud::Manager::GetCurrentRoute(), record->Name, record->Section));
        Level::LoadScene(Levels::CHATROOM_LIST);
    });
}

// The back key passes ListenToBackKey here to set its handler again after a cancel; the back
// button passes an empty action.
void AskToForfeit(Platform::Action onCancel) {
    UserInterface::ShowPopup(Translation::Get("general.exit_chatroom"),
                             {.okEvent = ForfeitRoom, .cancelEvent = std::move(onCancel)});
}

void ListenToBackKey() { MainThread::backToPreviousSceneAction = BoardManager::BackButtonForAndroid; }

void SkipPrologue() {
    using Pending = Storage::Temporary::Arbiter;
    BoardManager::PauseGame();
    const auto player = Cloud::Manager::Player;
    player->CurrentSaveState->InitNewStartTime(player->User->GetTimeZone());
    Cloud::SubManager::DialogueScriptSystem::ScheduleNextRoomOpen(false, true);

    using Texts = std::span<const PrologueText>;
    // The tables have different lengths, 4 and 5, and so different array types; the span gives
    // both branches of the conditional one type.
    for (const auto& [npc, section] :
         Control::Route::IsAnotherStory ? Texts(kAnotherStoryTexts) : Texts(kPrologueTexts)) {
        Pending::AddTextMessage(npc, section, true);
    }
    Cloud::SubManager::TextMessageScriptSystem::UnlockTextMessages(Pending::PopTextMessages());

    // The chat is over, so neither a press that would undo the pause nor a second skip is let
    // through.
    Chat::Engine::instance->inputButton.SetInteractable(false);
    Chat::Engine::instance->skipButton.SetInteractable(false);
    PublisherManager::Current().AnalyticsPostEvent("PROLOGUE_COMPLETED");
    UserInterface::ShowFinishedMessage();
}

}  // namespace

void BoardManager::Start() {
    // A missing controller is logged and the scene goes on; IsBackHidden and IsEventChatRoom then
    // answer false. Event rooms keep the music that is playing.
    if (!Arbiter::MessengerController) {
        Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::MESSENGER_ERROR,
                                   "CommandController.MessengerController is null");
    } else if (!IsEventChatRoom()) {
        Control::Audio::StopBgm();
    }
    ListenToBackKey();
    SetBackButton();
    SetTitle();
    SetSkipButton();
    SetSpeedButton();
    SetSky();

    // A chat cannot be resumed, so the settings are offered only where leaving costs nothing.
    settingButton.SetActive(Cloud::Manager::HasSeenCurrentScript() && !IsBackHidden() && !Extra::ExtraMode &&
                            !GamePlay::InSeasonal);
    settingButton.OnClick([] { Level::LoadScene(Levels::SETTING, false); });
    // The answer button clears its click actions, so play and pause have a signal of their own.
    Chat::Engine::instance->inputButton.On("used", InputButton);
}

void BoardManager::SetTitle() {
    // A copy, so the player's name added below does not end up in the shared Title.
    auto title = Archive::Stem::DialogueManager().Title;
    const auto record = CurrentRecord();
    if (Cloud::Manager::IsLoggedIn() && !GamePlay::InSeasonal) {
        // The player's name is added as in "Lunch, Player"; a missed room and one with "ae" or
        // "se" anywhere in its name keep the bare title.
        if (record && !WasMissed(*record) && !Text::Contains(record->Name, "ae") &&
            !Text::Contains(record->Name, "se")) {
            title += ", " + Cloud::Manager::GetPlayerName();
        }
        title = Chat::Command::Controller::Messenger::CleanChatroomTitle(title);
    }
    chatroomTitle.SetText(title);
}

void BoardManager::SetSky() {
    const auto room = ChatroomList::Chatroom::ActiveChatroom;
    if (!room) return;
    int hour = room->GetStartHour();
    if (DataModel::NXDataTable::_seasonalDic.contains(room->ScriptName())) {
        // A seasonal script gets a random hour, and the font colour comes from that same hour, so
        // it fits the picture chosen below.
        hour = Probability::Next(0, 24);
        GamePlay::IsFontWhite = Sky::IsNight(hour);
        GamePlay::IsHacking = false;
    }
    if (const char* sky = Sky::PictureAt(hour)) UserInterface::ChangeBackground(Platform::Resources::LoadSprite(sky));
}

void BoardManager::SetSkipButton() {
    const auto record = CurrentRecord();
    if (!Cloud::Manager::IsLoggedIn() || !record || !record->IsPrologueScript() || Extra::ExtraMode) return;
    const auto& skipButton = Chat::Engine::instance->skipButton;
    skipButton.Show();
    skipButton.SetAction([] { UserInterface::ShowPopup(Translation::Get("chat.skip"), {.okEvent = SkipPrologue}); });
}

void BoardManager::InputButton() {
    // While an answer is awaited, the button's own click actions take over.
    if (Chat::Engine::instance->inputAnswer || !Arbiter::MessengerController) return;
    SetPaused(!Arbiter::MessengerController->Config.IsPaused);
}

void BoardManager::PlayGame() { SetPaused(false); }

void BoardManager::PauseGame() { SetPaused(true); }

void BoardManager::AdjustDelayTime() {
    // At position 0.7 the delay is 0.3. The preference holds this delay and not the position, so a
    // reader has to subtract it from 1 again.
    const float delayTime = 1 - delayTimeSlider.GetValue();
    if (Arbiter::Current) Arbiter::Current->Config.DelayTime = delayTime;
    Utility::PlayerPrefs::SetFloat(Constants::SETTING::PREFS::CHAT::DELAY_SPEED, delayTime);
}

void BoardManager::SetSpeedButton() {
    // No handler is attached yet, so the next line applies the delay by hand; the chat starts at
    // 0.5 whatever was stored before.
    delayTimeSlider.SetValue(kMiddleSpeed);
    AdjustDelayTime();
    // From here on SpeedUp, SlowDown and the maximum button just move the slider and leave the
    // delay to this handler.
    delayTimeSlider.OnChanged(Guard([this](float) { AdjustDelayTime(); }));

    const auto chat = Chat::Engine::instance;
    chat->fastButton.OnClick(Guard([this] { SpeedUp(); }));
    chat->slowButton.OnClick(Guard([this] { SlowDown(); }));
    chat->maxSpeedButton.OnClick(Guard([this, chat] {
        SetMaxSpeed(!chat->IsMaxSpeed);
        // SetMaxSpeed has already turned the flag, so this reads the new state. Switching off
        // returns to the middle and not to the earlier speed.
        delayTimeSlider.SetValue(chat->IsMaxSpeed ? kMaxSpeed : kMiddleSpeed);
    }));
}

void BoardManager::SetMaxSpeed(bool isMax) {
    Chat::Engine::instance->IsMaxSpeed = isMax;
    Chat::Engine::instance->maxSpeedButton.Set("lit", isMax);
}

void BoardManager::SpeedUp() {
    if (const float speed = delayTimeSlider.GetValue(); speed < kFastest) delayTimeSlider.SetValue(speed + kSpeedStep);
    // The maximum has no step of its own: the steps end at "10", and a speed beyond them would read as "1", the
    // slowest, while the chat runs at its fastest.
    if (!Chat::Engine::instance->IsMaxSpeed) ShowSpeedStep();
}

void BoardManager::SlowDown() {
    if (const float speed = delayTimeSlider.GetValue(); speed > kSlowest) {
        // The cap matters when coming from the maximum: 1 - 0.05 = 0.95 is cut to 0.7, while 0.5
        // simply becomes 0.45.
        delayTimeSlider.SetValue(std::min(speed - kSpeedStep, kFastest));
    }
    SetMaxSpeed(false);
    ShowSpeedStep();
}

std::string BoardManager::SpeedStep(float value) {
    // Rounding removes the float error of repeated steps, so 0.55 gives exactly 55.
    const int hundredths = static_cast<int>(std::nearbyint(value * 100.0));
    // Multiples of 5 from 35 to 75 become 2 to 10: 50 / 5 - 5 = 5. Other values read as "1", among
    // them the slowest position, 0.3.
    const bool isStep = hundredths % 5 == 0 && hundredths >= 35 && hundredths <= 75;
    return std::to_string(isStep ? hundredths / 5 - 5 : 1);
}

void BoardManager::ShowSpeedStep() {
    speedValueText.SetText(SpeedStep(delayTimeSlider.GetValue()));
    // Without the stop, an earlier timer would hide the new text too soon: after presses at 0 and
    // 0.8 seconds it would vanish at 1 instead of 1.8.
    speedStepTimer.Stop();
    speedStepTimer = StartRoutine(OffAnimation());
}

Platform::Routine BoardManager::OffAnimation() {
    speedValueText.Show();
    co_await Platform::Seconds(DELTA_DELAY);
    speedValueText.Hide();
}

void BoardManager::SetBackButton() {
    if (GamePlay::InSeasonal) return backButton.SetAction([] { LeaveTo(Levels::SEASONAL); });

    backButton.SetActive(!IsBackHidden() || Extra::IsInExtra());
    // IsBackHidden is true only with a controller, so the second operand may use the pointer.
    CloseButton.SetActive(IsBackHidden() && Arbiter::MessengerController->Config.ShowCloseButton);
    CloseButton.SetAction([] {
        PlayLeaveSound();
        Level::LoadModeSelect();
    });

    // The order matters: CurrentRecord is non-null only with a player, which CanForfeitRoom is
    // then called on.
    const bool canForfeit = !Extra::ExtraMode && Cloud::Manager::IsLoggedIn() && CurrentRecord() &&
                            Cloud::Manager::Player->CanForfeitRoom();
    if (Extra::IsInExtra()) {
        backButton.SetAction([] { Level::LoadScene(Extra::GetPreviousExtraScene(true)); });
    } else if (canForfeit) {
        backButton.SetAction([] {
            PlayLeaveSound();
            AskToForfeit({});
        });
    } else {
        backButton.SetAction([] { LeaveTo(GamePlay::InTestingMode ? Levels::SCRIPT_SELECT : Levels::CHATROOM_LIST); });
    }
}

void BoardManager::BackButtonForAndroid() {
    if (GamePlay::InSeasonal) return Level::LoadScene(Levels::SEASONAL);

    const auto record = CurrentRecord();
    // With nothing left to lose, the key leaves without asking; HideBackButton disables the key
    // here too.
    if (!record || record->Seen || WasMissed(*record)) {
        if (IsBackHidden()) return;
        if (GamePlay::InTestingMode) return LeaveTo(Levels::SCRIPT_SELECT);
        return LeaveTo(Extra::ExtraMode ? Extra::GetPreviousExtraScene(true) : Levels::CHATROOM_LIST);
    }

    const auto isInName = [&](std::string_view part) { return Text::Contains(record->Name, part); };
    // The key does nothing here and gives no message. The parts match anywhere in the name, so
    // "se" also covers a longer name that contains it.
    if (Cloud::Manager::Player->IsPrologue() || std::ranges::any_of(kScriptsWithoutExit, isInName)) return;
    if (Extra::ExtraMode) return Level::LoadScene(Extra::GetPreviousExtraScene(true));
    if (IsEventChatRoom()) return Level::LoadModeSelect();
    AskToForfeit(ListenToBackKey);
}

}  // namespace Nimbra::Dialogue

NIMBRA_COMPONENT(Nimbra::Dialogue::BoardManager)
