/*
 * Does what the buttons of the Tolvek after story ask for: buying, playing, hearing a voice and
 * starting over. Wire and WireVoice tie a button to a state, and ButtonClickAction picks the path
 * for it. A purchase or reset goes through a balance check to a web request, whose answer leads to
 * an ending, a rebuilt panel or a failure report. What is about to be played is written to
 * GamePlay first, because StartSection then loads another scene. Sections count from 1 here, but
 * GamePlay and the purchase request get them counted from 0.
 */
#include "extras/after_ending/tolvek/dispatcher.h"

#include "extras/after_ending/board_manager.h"
#include "extras/after_ending/tolvek/panel.h"
#include "extras/hourglass_purchase.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/cloud/member_profile_system.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/storage/temporary/arbiter.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::AfterEnding::Component {
namespace {

using enum BUTTON_STATE;
using ChatroomList::ChatroomPtr;
using Control::GamePlay;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Threading::MainThread;
using WebService::WebManager;

/// The text under "sound." is the voice's name, and that under "image." the code of its speaker.
std::string VoiceText(const char* kind, BUTTON_STATE state, int section) {
    // Holds the voice states only; at() throws for any other. The kind "sound" with
    // SOUND_EPISODE_JUDGE and section 3 gives "sound.freetalk.vae.judge.episode.3". The keys of
    // the endings and of the complete set have no place for a number, so their section does not
    // matter.
    static const std::map<BUTTON_STATE, const char*> kKeys{
        {SOUND_EPISODE_JUDGE, "judge.episode.{0}"}, {SOUND_EPISODE_FORGIVE, "forgive.episode.{0}"},
        {SOUND_ENDING_JUDGE, "judge.end"},          {SOUND_ENDING_FORGIVE, "forgive.end"},
        {SOUND_ALL_COMPLETE_JUDGE, "judge.clear"},  {SOUND_ALL_COMPLETE_FORGIVE, "forgive.clear"}};
    return Translation::Get(kind + (".freetalk.vae." + Platform::Text::Format(kKeys.at(state), section)));
}

// Returns a copy, so what is stored from it stays as it was when the player's record changes.
std::string VoiceRecord() { return Cloud::Manager::Player->User->AE_V_S_G; }

void StartSection(const ChatroomPtr& room, int section) {
    // The points of a play that was abandoned must not count towards this one.
    Storage::Temporary::Arbiter::ClearJudge();
    // Section 1 is stored as index 0.
    GamePlay::InTolvekAfterSectionIndex = section - 1;
    Control::Level::LoadSpecialDialogueScene(
        room, DataModel::NXDataTable::GetDialogueScript(DataModel::eScritpDialogue::AE_V));
}

void StartEnding(const ChatroomPtr& room, int section) {
    // GamePlay keeps its values between plays, so the marks of an earlier episode have to be taken
    // back here.
    GamePlay::InTolvekAfterEpisode = false;
    GamePlay::InTolvekAfterEpisodeSeen = false;
    GamePlay::InTolvekAfterEnd = true;
    // Taken before the play begins, so it shows which voices the player had until then.
    GamePlay::InTolvekAfterPrevGetSound = VoiceRecord();
    StartSection(room, section);
}

// Everything is set inside the popup's action, so a player who declines leaves GamePlay untouched.
void AskToPlayEpisode(const ChatroomPtr& room, int section, bool isSeen) {
    const Action play = [=] {
        GamePlay::InTolvekAfterEpisode = true;
        GamePlay::InTolvekAfterEpisodeSeen = isSeen;
        // A repeat leaves the earlier copy of the record alone.
        if (!isSeen) GamePlay::InTolvekAfterPrevGetSound = VoiceRecord();
        StartSection(room, section);
    };
    UserInterface::ShowPopup(
        Translation::Get(isSeen ? "popup.notice.vae.episode.seen" : "popup.notice.vae.episode.not.seen"),
        {.okEvent = play});
}

/// Shows the records that the server has sent, closes the overlay, and goes on.
void RebuildPanel(const Action& then) {
    // Looked up only now, because the player may have left the hub while the server was answering.
    // Without a hub the overlay is still closed, but the next step is dropped.
    const auto hub = Platform::Object::FindComponent<BoardManager>();
    if (!hub) return UserInterface::SoftLoadingViewCloseDown();
    MainThread::EnqueueCoroutine(tolvekAfterEndingPanel::Reset(hub->tolvekPanel.Get(), [then] {
        // Closed before going on, as the next step can open a popup of its own.
        UserInterface::SoftLoadingViewCloseDown();
        then();
    }));
}

}  // namespace

// The states that buy or play a room need a chatroom, whose title is read without a null check;
// voices and RESET do without one.
void tolvekAfterEnding::ButtonClickAction(BUTTON_STATE state, int section, const ChatroomPtr& chatroom, bool isSeen) {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_DROP);
    switch (state) {
        // One popup serves all three. What remains of the state is whether an ending is bought,
        // which decides how BuyChatroom goes on after the answer.
        case BUY_EPISODE:
        case BUY_ENDING_JUDGE:
        case BUY_ENDING_FORGIVE:
            UserInterface::ShowPopup(
                Translation::GetFormat("popup.buy.vae", TitleOf(*chatroom)),
                {.okEvent = [=] { BuyChatroom(chatroom, section, kUnlockPrice, state != BUY_EPISODE); },
                 .buyAmount = kUnlockPrice,
                 .minFontSize = 18,
                 .maxFontSize = 20});
            break;
        case CHAT_ROOM_EPISODE:
            AskToPlayEpisode(chatroom, section, isSeen);
            break;
        case CHAT_ROOM_ENDING_JUDGE:
        case CHAT_ROOM_ENDING_FORGIVE:
            StartEnding(chatroom, section);
            break;
        case SOUND_EPISODE_JUDGE:
        case SOUND_EPISODE_FORGIVE:
        case SOUND_ENDING_JUDGE:
        case SOUND_ENDING_FORGIVE:
        case SOUND_ALL_COMPLETE_JUDGE:
        case SOUND_ALL_COMPLETE_FORGIVE:
            Control::LoadingSteps::ShowLoading();
            Control::Level::LoadFreeTalkScene(VoiceText("sound", state, section));
            break;
        // Needs no section, as the reset is for the story as a whole.
        case RESET:
            UserInterface::ShowPopup(Translation::Get("popup.notice.vae.reset"),
                                     {.okEvent = [] { ResetChatroom(kResetPrice); }, .buyAmount = kResetPrice});
            break;
    }
}

// Charges nothing by itself: the request is made only from the action handed to the balance check.
void tolvekAfterEnding::BuyChatroom(const ChatroomPtr& chatroom, int section, int amount, bool isEnding) {
    const auto answered = [=](bool unlocked) {
        if (!unlocked) return HourglassPurchase::ReportFailure();
        // An ending is played straight away, so the list is not rebuilt first. An episode returns
        // to a fresh list and then asks, as if its play button had been clicked; isSeen keeps its
        // default of false.
        if (isEnding) return StartEnding(chatroom, section);
        RebuildPanel([=] { ButtonClickAction(CHAT_ROOM_EPISODE, section, chatroom); });
    };
    HourglassPurchase::CheckBalance(amount, [=] {
        // The voice record is read when the request is made, not when the popup was opened.
        // Section 5 is sent as 4.
        MainThread::EnqueueCoroutine(WebManager::Web().OpenTolvekAfter(answered, amount, section - 1, VoiceRecord()));
    });
}

void tolvekAfterEnding::ResetChatroom(int amount) {
    const auto answered = [](bool wasReset) { wasReset ? RebuildPanel({}) : HourglassPurchase::ReportFailure(); };
    HourglassPurchase::CheckBalance(
        amount, [=] { MainThread::EnqueueCoroutine(WebManager::Web().ResetTolvekAfter(answered, amount)); });
}

std::string tolvekAfterEnding::TitleOf(const ChatroomList::Chatroom& room) {
    return room.StoryTitle.empty() ? room.OriginalStoryTitle : room.StoryTitle;
}

void tolvekAfterEnding::Wire(const Platform::Button& button, BUTTON_STATE state, const ChatroomPtr& chatroom,
                             bool isSeen) {
    button.Set("title", TitleOf(*chatroom));
    // The action holds its own chatroom pointer, as it runs after the caller's reference is gone,
    // and reads the section from it at the click.
    button.SetAction([=] { ButtonClickAction(state, chatroom->ParseSection(), chatroom, isSeen); });
}

void tolvekAfterEnding::WireVoice(const Platform::Button& button, BUTTON_STATE state, bool isWon, int section) {
    // A voice that is not won keeps its action but cannot be pressed, and the return below spares
    // it the search for a speaker.
    button.SetInteractable(isWon);
    button.SetAction([=] { ButtonClickAction(state, section); });
    if (!isWon) return;
    const auto speaker =
        Cloud::SubManager::MemberProfileSystem::GetTolvekAfterDefaultImage(VoiceText("image", state, section));
    // Without a sprite the picture already on the button stays.
    if (speaker) button.Child("imageProfile").As<Platform::Image>().SetSprite(speaker);
}

}  // namespace Nimbra::AfterEnding::Component
