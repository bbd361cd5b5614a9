/*
 * Offers the player's choices in a chat and carries a finished chat through to its stored result.
 * A plain finished message unlocks photos, then the chat record, saves the script state, credits
 * hourglasses and stores the game. A results display first gathers the pending gains, and its
 * button credits the hourglasses before the rest goes to the cloud. The steps are chained through
 * callbacks, so a later one waits for the earlier one to report back. Both paths credit under a
 * kept request id and end in a game over or the way back.
 */
#include "interface/control/user_interface.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/control/photo_texture.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/npc_profile.h"
#include "interface/component/choice_panel.h"
#include "interface/control/audio.h"
#include "interface/control/placement.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "progress/time_zone/real_time.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/component/chat_results_display.h"
#include "script_engine/chat/component/choice.h"
#include "script_engine/chat/component/finished_message.h"
#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Control {
namespace {

namespace Text = Platform::Text;
using AssetBundleSystem::AssetBundleManager;
using AssetBundleSystem::BundleType;
using Chat::Component::ChatResultsDisplay;
using Chat::Component::FinishedMessage;
using ChatroomList::ListResolver;
using Cloud::KeptRequestIds;
using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using Localization::Translation;
using Nimbra::Component::Transitory::ChoicePanel;
using Platform::Object;
using Controllers = Chat::Command::Controller::Arbiter;
using Pending = Storage::Temporary::Arbiter;
using Constants::LOGGLY::ACTION::HOURGLASS::CHAT_BUBBLE_RANDOM;

const std::string kTemplates = "UI/";

/// What a chat has earned, from the moment its results show until they are committed.
struct ChatResults {
    std::vector<Storage::Temporary::Heart> hearts;
    std::vector<std::string> selects;
    std::vector<int> guests;
    // The count at the moment the results show; the commit credits this number, whatever the
    // pending count becomes meanwhile.
    int hourglasses;
    bool storyMode;
    // Runs last, from FinishCommit, so only after the cloud save has reported back.
    Platform::Action completion;
};

std::string ChoiceText(const UserInterface::Select& selection) {
    if (!UserInterface::IsExtraPhoneCall()) return selection.Text;
    if (selection.Index == "Select01") return Translation::Get("phonecall.answer_incoming_call");
    if (selection.Index == "Select02") return Translation::Get("phonecall.calling_back_missed_call");
    // The choice templates hold no words of their own, so any further answer keeps its line rather than show blank.
    return selection.Text;
}

// Ends a replay in which no answer may be offered. The voice and its bundles go at once, while the
// records are cleared and the scene changes only when the player presses OK.
void EndReplayWithoutAnswers() {
    UserInterface::ShowPopupOK(Translation::Get("general.error_notice"), [] {
        if (Manager::Player) {
            Manager::Player->LTChats.clear();
            Manager::Player->LTCallHistories.clear();
        }
        Level::LoadScene(Constants::LEVELS::EXTRA_DAY_LIST, true);
    });
    // Stopped before the unload, so that no voice is still playing when the phone voice bundles
    // go.
    if (Audio::IsVoicePlaying()) Audio::StopVoice();
    AssetBundleManager::Unload(BundleType::PhoneVoice);
}

// The second argument hides the X button, so the overlay offers no way to cancel a save.
void ShowSaving() { UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.save_data"), true); }

bool CanSaveChat() { return Manager::IsLoggedIn() && Manager::GetCurrentScript(); }

bool IsGameOver() { return Controllers::Current && Controllers::Current->Config.IsGameover; }

// Needs a current controller; callers ask IsGameOver first, which is false without one.
void StartGameOver() {
    const auto controller = Controllers::Current;
    controller->StartGameOver();
    // Cleared so that the next IsGameOver is false and the same game over is not started again.
    controller->Config.IsGameover = false;
}

// The controller's own back action comes first; without a controller or an action the previous
// scene is loaded. Either one is handed to the main thread's queue rather than called here.
void GoBack() {
    const auto controller = Controllers::Current;
    const bool hasWayBack = controller && controller->Config.GoBackAction;
    Threading::MainThread::EnqueueAction(hasWayBack ? controller->Config.GoBackAction : Level::LoadPreviousScene);
}

// Takes down the overlay that ShowSaving put up, whatever its count, before leaving.
void LeaveWithoutSaving() {
    UserInterface::SoftLoadingViewOblirerate();
    GoBack();
}

/// The exit button is still there, so the player can try again.
void ReportCreditFailure(const char* message) {
    UserInterface::SoftLoadingViewOblirerate();
    UserInterface::ShowPopupOK(Translation::Get(message));
}

// Tells the profiles which room comes next, so that they can follow its day and section. Where no
// next room can be named, the day and section are left out.
void UpdateProfilesForNextRoom(const Cloud::Save::Script& script) {
    if (!script.StorySection.empty()) return NPCProfile::UpdateInfo(false, {}, script.VNHeartsApplied);
    // A prologue leads to no next room: no flag, no day and no section.
    if (script.IsPrologueScript()) return NPCProfile::UpdateInfo();
    const auto rooms = ListResolver::GetAvailableChatrooms(true);
    // Must come before rooms.back() below, which needs a list that is not empty.
    if (rooms.empty()) return NPCProfile::UpdateInfo();
    const auto current = ListResolver::GetMintChatroom();
    // Ruling out the last room here keeps std::next below inside the list. With rooms A, B, C,
    // room B goes on with the day and section of C, while C returns here.
    if (current == rooms.back() || current == ListResolver::GetLastSeenChatroom()) return NPCProfile::UpdateInfo();
    const auto position = std::find(rooms.begin(), rooms.end(), current);
    if (position == rooms.end()) return NPCProfile::UpdateInfo(false, {}, true);
    const auto& next = **std::next(position);
    // A section that is not a number is passed as -1.
    NPCProfile::UpdateInfo(false, {}, true, next.Day, Text::ParseInt(next.Section).value_or(-1));
}

void SaveFinishedChat(const Cloud::Save::Script& script, int hourglassCount) {
    // A chat seen before has nothing more to save and goes straight back, unless it ended in a
    // game over, which still has to run through the save to be started.
    if (script.Seen && !IsGameOver()) return GoBack();
    // Read before the save, because the save marks this same record as seen. Asked afterwards, a
    // first play could pass for a repeat and the profiles would not move on to the next room.
    const bool seenBefore = script.Seen;
    UserInterface::SaveChatData(hourglassCount);
    if (!seenBefore) UpdateProfilesForNextRoom(script);
}

/// The id of the request of the chat's hourglasses, which waits on the device until the game is stored: a room played
/// again after a kill or a failed save is credited once. Empty where nothing moves; nothing when it cannot be kept.
std::optional<std::string> ChatRequestId(const Cloud::Save::Script& script, int hourglasses) {
    // Still a filled optional, so the callers' test for a missing id lets a chat without
    // hourglasses go on to its save.
    if (hourglasses == 0) return "";
    return KeptRequestIds::For(KeptRequestIds::ChatPurpose(script, KeptRequestIds::kHourglasses),
                               std::to_string(hourglasses));
}

// Credits first and stores the game once the credit has succeeded. Needs a player and a current
// script, which ShowFinishedMessageAction checks before the chain begins.
void CreditAndStore(int hourglassCount) {
    const auto script = Manager::GetCurrentScript();
    const auto store = [script] {
        Manager::Player->StoreCurrentSaveState([script] {
            // Forgotten only once the game is stored. Dropped any sooner, a failed store would
            // leave the room to be played again under a new id, and its hourglasses would be
            // credited twice.
            KeptRequestIds::Forget(KeptRequestIds::ChatPurpose(*script, KeptRequestIds::kHourglasses));
            IsGameOver() ? StartGameOver() : GoBack();
        });
    };
    // The record counts as seen by now, so a second press of the exit button would not come back here.
    const auto offerRetry = [hourglassCount](const char* message) {
        return [hourglassCount, message] {
            UserInterface::ShowRetryPopup(Translation::Get(message),
                                          [hourglassCount] { CreditAndStore(hourglassCount); });
        };
    };
    const auto id = ChatRequestId(*script, hourglassCount);
    // Without an id that can be kept nothing is credited, as a later attempt could not be
    // recognised as the same request.
    if (!id) return offerRetry("general.save_failed")();
    Manager::Player->UpdateCurrency(hourglassCount, CHAT_BUBBLE_RANDOM, store, offerRetry("general.error_network"), 0,
                                    *id);
}

void RememberHourglassChat() {
    const auto lastSeen = ListResolver::GetLastSeenChatroom();
    Utility::PlayerPrefs::SetString("HOURGLASSTIMEZONE", TimeZone::RealTime::GetUtcNowString());
    // Name and section are joined without a separator; with no last seen room the name stands
    // alone.
    Utility::PlayerPrefs::SetString("LASTHOURGLASSCHATROOM",
                                    Manager::GetCurrentScript()->Name + (lastSeen ? lastSeen->Section : ""));
}

/// The commit has run the controller's back action by now.
void FinishCommit(int heartsBefore, const Platform::Action& completion) {
    Loggly::LogNotice(CHAT_BUBBLE_RANDOM,
                      Text::Format("prevLTH = {0}. afterLTH = {1}", heartsBefore, Manager::Player->User->LTH));
    NPCProfile::UpdateInfo();
    if (IsGameOver()) {
        StartGameOver();
    } else {
        PublisherManager::Current().AnalyticsPostEvent("PROLOGUE_COMPLETED");
    }
    completion();
}

// Runs from the button of the results display. The cloud save is the success callback of the
// credit, so a failed credit leaves hearts, choices and guests unsaved, and the button can run
// this again with the same results.
void Commit(const ChatResults& results) {
    ShowSaving();
    // With nothing to save into, the player just leaves, and the completion does not run.
    if (!CanSaveChat()) return GamePlay::InTestingMode ? Level::LoadPreviousScene() : LeaveWithoutSaving();
    // The heart total is captured here, before the save can change it, so that FinishCommit can
    // log it beside the new one.
    const auto save = [results, heartsBefore = Manager::Player->User->LTH] {
        DialogueScriptSystem::SaveToCloud(results.hearts, results.selects, results.guests, results.storyMode,
                                          [=] { FinishCommit(heartsBefore, results.completion); });
    };
    const auto id = ChatRequestId(*Manager::GetCurrentScript(), results.hourglasses);
    if (!id) return ReportCreditFailure("general.save_failed");
    Manager::Player->UpdateCurrency(
        results.hourglasses, CHAT_BUBBLE_RANDOM, save, [] { ReportCreditFailure("general.error_network"); }, 0, *id);
    if (results.hourglasses > 0) RememberHourglassChat();
}

// Commits an episode that brings hearts and photos but no hourglasses, so it needs no request id.
void CommitDaltorvaneEpisode(const std::vector<Storage::Temporary::Heart>& hearts, int episodeIndex,
                             const Platform::Action& completion) {
    ShowSaving();
    if (!Manager::Player) return LeaveWithoutSaving();
    const auto finish = [completion] {
        completion();
        // Cleared after the completion, which therefore still finds the flag as it was during the
        // episode.
        Extra::IsDaltorvaneDLCPlaying = false;
    };
    Manager::Player->IncrementHearts(hearts);
    Manager::Player->UnlockPhotosAsync(Pending::PopPhotos(), [episodeIndex, finish] {
        // The ending is set after the photos are unlocked and before the user is sent, so it comes
        // ahead of the final save.
        UI::DLCHelper::SetDaltorvaneDlcEnding(episodeIndex);
        Manager::Player->MultiAttemptSaveAsync(Manager::Player->User, finish);
    });
}

// Shows the hearts and ties the exit action to the button; the callers commit nothing until it is
// pressed.
void ShowResults(const std::vector<Storage::Temporary::Heart>& hearts, const Platform::Action& exit) {
    const auto display = MakeRegistered<ChatResultsDisplay>(ChatResultsDisplay::kTemplate);
    display->SetDisplayData(hearts);
    display->SetButtonAction(exit);
}

}  // namespace

void UserInterface::ShowChoices(const Chat::Command::Choices& commands) {
    // One panel at a time: a call while one is open adds no second set of buttons.
    if (Object::FindComponent<ChoicePanel>()) return;
    const auto player = Manager::IsLoggedIn() ? Manager::Player : nullptr;
    // Without a record an empty one stands in, so the check below needs no null case; in a replay
    // it then matches no answer.
    const auto chat = player && player->LTChat ? *player->LTChat : Cloud::Save::LifeTimeChat();
    const auto call = player && player->LTCallHistory ? *player->LTCallHistory : Cloud::Save::LifeTimePhone();
    const auto panel = Platform::Instantiate<ChoicePanel>(kTemplates + Constants::PATHS::IMAGE_PATH::CHOICE_PANEL,
                                                          GetHighestOrderCanvas(true));

    std::vector<std::shared_ptr<Select>> selections;
    for (const auto& [id, selection] : commands) selections.push_back(selection);
    bool anyOffered = false;
    // The buttons come in shuffled order, so their place does not follow the ids that order the
    // commands.
    for (const auto& selection : Probability::ShuffleList(std::move(selections))) {
        if (!CanSeeChoiceButton(chat, call, IsEndingVisualNovelOrBadRoute(*selection), *selection)) continue;
        anyOffered = true;
        const auto choice = Platform::Instantiate<Chat::Component::Choice>(kTemplates + DeterminChoiceButtonImage(),
                                                                           panel->RootChoiceButtons());
        choice->Init(panel);
        choice->SetText(ChoiceText(*selection));
        choice->SetClickActionFromSelect(selection);
    }
    // Set after the buttons are made, because ChoiceText asks IsExtraPhoneCall, which is false
    // once this is true. Set earlier, the two answers of a replayed call would lose their
    // translated labels.
    Extra::ExtraPhoneSelect = true;
    if (!anyOffered) EndReplayWithoutAnswers();
}

bool UserInterface::IsEndingVisualNovelOrBadRoute(const Select& selection) {
    const auto has = [&](const char* part) { return Text::Contains(selection.UniqueId, part); };
    return Controllers::IsPlaying(Constants::CONTROLLER::VISUAL_NOVEL) && (has("ge") || has("ne") || has("b"));
}

bool UserInterface::CanSeeChoiceButton(const Cloud::Save::LifeTimeChat& chat, const Cloud::Save::LifeTimePhone& call,
                                       bool pass, const Select& selection) {
    // The record matters only in a plain replay. Normal play, testing, the after-ending mode and
    // an answer that passes are all let through before it is read.
    if (!Extra::ExtraMode || GamePlay::InTestingMode || Extra::AfterEndingMode || pass) return true;
    const std::string& id = selection.UniqueId;
    // Chat answers are looked up under the id as it stands and under its cleared form, call
    // answers only under the id as it stands.
    return chat.Selects.contains(id) || chat.Selects.contains(Cloud::Client::Player::GetClearedID(id)) ||
           call.Selects.contains(id);
}

const char* UserInterface::DeterminChoiceButtonImage() {
    namespace Paths = Constants::PATHS::IMAGE_PATH;
    if (Controllers::IsPlaying(Constants::CONTROLLER::MESSENGER)) return Paths::MESSENGER_BUTTON;
    if (Controllers::IsPlaying(Constants::CONTROLLER::TEXT_MESSAGE)) return Paths::TEXT_MESSAGE_BUTTON;
    return Paths::NORMAL_BUTTON;
}

bool UserInterface::IsExtraPhoneCall() {
    return Extra::ExtraMode && !Extra::ExtraPhoneSelect && Extra::ExtraSelectScene == Constants::EXTRA::CALL_HISTORY;
}

void UserInterface::ShowFinishedMessage() {
    // Fixed when the message appears, not when its button is pressed. With 3 hourglasses pending,
    // a first play carries 3, while a chat already seen or a test carries 0.
    const int count = GamePlay::InTestingMode || Manager::HasSeenCurrentScript() ? 0 : Pending::HourGlassCount;
    ShowFinishedMessage([count] { ShowFinishedMessageAction(count); });
}

void UserInterface::ShowFinishedMessage(Action successAction) {
    // A second call while the message is showing is dropped together with its action.
    if (Object::FindComponent<FinishedMessage>()) return;
    MakeRegistered<FinishedMessage>(FinishedMessage::kTemplate)->SetAction(std::move(successAction));
}

void UserInterface::ShowFinishedMessageAction(int hourglassCount) {
    ShowSaving();
    // A test run leaves here even when a player is logged in, so it does not reach the save.
    if (GamePlay::InTestingMode || !CanSaveChat()) return LeaveWithoutSaving();
    const auto script = Manager::GetCurrentScript();
    Loggly::LogNotice("client.chatroom.show.past", Text::Format("Chatroom Name : {0} / Section : {1} / Seen : {2}",
                                                                script->Name, script->Section, script->Seen));
    Manager::Player->UnlockPhotosAsync(Pending::PopPhotos(), [=] { SaveFinishedChat(*script, hourglassCount); });
}

// Needs a player and a current script. The script state is saved as soon as the chat record is
// unlocked and before the credit, so a credit that fails is repeated through its own retry popup.
void UserInterface::SaveChatData(int hourglassCount) {
    Manager::Player->UnlockLifeTimeChatsAsync(Manager::GetCurrentScript()->Name, {}, false, [hourglassCount] {
        DialogueScriptSystem::SaveScriptState(true);
        CreditAndStore(hourglassCount);
    });
}

void UserInterface::ShowChatResultsDisplay(bool storyMode, Action completion) {
    // With a display already up, the completion runs at once and the pending gains are not taken.
    if (Object::FindComponent<ChatResultsDisplay>()) return completion();
    // Gathered once and copied into the button's action, so pressing it again after a failed
    // credit commits the same hearts, choices and guests that the first press did.
    const ChatResults results{
        Pending::PopHearts(), Pending::PopSelects(), Pending::PopGuests(), Pending::HourGlassCount, storyMode,
        std::move(completion)};
    Manager::SetIntentionalForfeited(false);
    ShowResults(results.hearts, [results] { Commit(results); });
}

void UserInterface::ShowChatResultsDaltorvaneDlcDisplay(int episodeIndex, Action completion) {
    // The hearts are taken now, for the display as well as the commit; the photos stay pending
    // until the button is pressed.
    const auto hearts = Pending::PopHearts();
    ShowResults(hearts, [=] { CommitDaltorvaneEpisode(hearts, episodeIndex, completion); });
}

void UserInterface::DisplayGameOver(const std::string& pictureName) {
    const auto picture = AssetBundleManager::SearchForTexture(BundleType::BIG_IMAGE, pictureName);
    SoftLoadingViewOblirerate();
    const auto image = Object::Instantiate("UI/GameOver", GetHighestOrderCanvas()).As<Platform::Image>();
    // When the picture is not found, the template keeps the image it came with.
    if (picture) image.SetSprite(PhotoTexture::CreateSpriteFromTexture2D(picture));
}

}  // namespace Nimbra::Control
