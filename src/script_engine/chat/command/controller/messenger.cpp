/*
 * Runs a chatroom script: it offers choices, switches the input button between answering and
 * playing, changes the phone background, keeps the names in the title and ends the chat. The
 * controller holds or releases the script through two flags, `Config.IsPaused` around an answer
 * and `Config.CanContinue` around a background effect. Work that finishes later, by a click, a
 * callback or a timer, goes through `WhileAlive`, so the controller must be owned by a
 * `shared_ptr`.
 */
#include "script_engine/chat/command/controller/messenger.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/foundation/select.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/chat/engine.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command::Controller {
namespace {

namespace Text = Platform::Text;
using Control::Level;

constexpr int kEffectSeconds = 2;

void LeaveChatroom() {
    if (Control::Extra::IsInExtra()) {
        Level::LoadScene(Constants::LEVELS::EXTRA_CHATROOM_LIST);
    } else {
        Level::LoadChatroomListScene(true, false);
    }
}

// Both parameters are taken by value, so the coroutine keeps its own copy of the action during the
// wait.
Platform::Routine After(int seconds, Platform::Action action) {
    co_await Platform::Seconds(static_cast<float>(seconds));
    action();
}

}  // namespace

Messenger::Messenger(Archive::Lines mainQueue, bool calculateDepth,
                     const std::optional<Archive::BridgeCommands>& bridgeCommands)
    : Messenger(std::make_shared<Listing>(std::move(mainQueue), calculateDepth, bridgeCommands, true)) {
    Config.GoBackAction = LeaveChatroom;
}

// The public constructor passes through here too. No `GoBackAction` is set at this point, so a
// subclass that starts from a ready listing gets none from this class.
Messenger::Messenger(std::shared_ptr<Listing> commandList) : General(std::move(commandList)) {
    Arbiter::InStoryMode = false;
}

std::string_view Messenger::TypeName() const { return Constants::CONTROLLER::MESSENGER; }

// The weak pointer lets a waiting click or timer outlast the controller without keeping it alive;
// the lock then holds it for the length of the step. `weak_from_this` is empty until a
// `shared_ptr` owns the object, so an action made in a constructor would never do anything.
Platform::Action Messenger::WhileAlive(void (Messenger::*step)()) {
    return [weak = weak_from_this(), step] {
        if (const auto self = weak.lock()) (static_cast<Messenger&>(*self).*step)();
    };
}

void Messenger::DetermineSelectCourse(const Choices& commands) {
    const auto record = Cloud::Manager::GetCurrentScript();
    const bool selectsExist = record && record->HasSelects();
    // Must come before `SavedIconCommands`, which reports success by the list being non-empty: a
    // leftover choice would pass for a newly saved one.
    IconSelectCommands.clear();
    if (!selectsExist && SavedIconCommands(commands)) return;

    const auto selects = selectsExist ? std::vector<std::string>(record->Selects) : std::vector<std::string>();
    if (Chat::Engine::DetermineSelectCourse(commands, selects, {}, selectsExist) ==
        Constants::CHAT::SELECT_COURSE::MANUAL) {
        ActivateAnswerButton();
    }
}

// One bracketed answer is enough to park the whole set: of three choices with one in brackets, all
// three wait behind the icon.
bool Messenger::SavedIconCommands(const Choices& commands) {
    const auto isAction = [](const auto& entry) { return Fiddler::Basic::IsContainedInBrackets(entry.second->Text); };
    if (std::ranges::any_of(commands, isAction) && Chat::Engine::HasUntappedIcon()) IconSelectCommands = commands;
    return !IconSelectCommands.empty();
}

// The member is emptied before the choices show, so a second tap finds nothing to open.
void Messenger::OpenIconChoices() {
    if (!IconSelectCommands.empty()) Control::UserInterface::ShowChoices(std::exchange(IconSelectCommands, {}));
}

void Messenger::ActivateAnswerButton() {
    const auto chat = Chat::Engine::instance;
    if (!chat) return;
    chat->inputButton.OnClick(WhileAlive(&Messenger::EndAnswer));
    chat->inputAnswer = true;
    chat->ShowInputState(Chat::Engine::InputState::Answer);
}

void Messenger::EndAnswer() {
    const auto chat = Chat::Engine::instance;
    chat->inputButton.ClearActions();
    chat->inputAnswer = false;
    chat->ShowInputState(Chat::Engine::InputState::Playing);
    Config.IsPaused = false;
}

void Messenger::ContentFinished() {
    const auto player = Cloud::Manager::Player;
    if (!player || !player->CurrentScript) return;
    // Done before the branch, so the waiting messages are unlocked whichever way the chat ends.
    Cloud::SubManager::TextMessageScriptSystem::UnlockTextMessages(Storage::Temporary::Arbiter::PopTextMessages());
    if (IsDivideScenario(player->CurrentScript->Name)) {
        Level::LoadScene(Constants::LEVELS::FAKE_SCENE);
    } else {
        Chat::Engine::ActivateFinishButton();
    }
}

// The name alone is not enough: a listed script whose section is "1" gives false and gets the
// finish button.
bool Messenger::IsDivideScenario(const std::string& currentScriptName) {
    const auto player = Cloud::Manager::Player;
    return player && player->CurrentScript && player->CurrentScript->Section == "0" &&
           Constants::DIVIDE_SCENARIO::DIVIDE_SCENARIO_LIST.Contains(currentScriptName);
}

void Messenger::ChangeBackground(const std::string& name) { Control::UserInterface::ChangeBackground(name); }

void Messenger::ApplyPhoneBg(int type) {
    using namespace Constants::PHONE_BG;
    const auto chat = Chat::Engine::instance;
    if (!chat) return;
    // Returns before the hold below, so this background changes without stopping the script.
    if (type == COMMON2) return Chat::Engine::ChangeCommonBackgroundState(true, type);
    // The script now stands still until `ReleaseAfterEffect` sets the flag again, so a new case
    // must lead there too, by callback or by timer.
    if (type >= COMMON && type <= NORMAL) Config.CanContinue = false;

    switch (type) {
        case COMMON:
            Chat::Engine::EnableHackerBg(false, type);
            Chat::Engine::ChangeCommonBackgroundState(false, type);
            break;
        case HACKER:
        case HACKER2:
        case HACKER3:
            Chat::Engine::EnableHackerBg(true, type);
            break;
        case HACKER4:
            Chat::Engine::SetHackerImage(true, type);
            Chat::Engine::StartHacking02();
            chat->hackerIsOn = true;
            break;
        case SECURE:
            Chat::Engine::SetHackerImage(true, type);
            chat->hackerIsOn = true;
            // Returning skips the timer below, which could otherwise release the script before the
            // engine calls back.
            return Chat::Engine::StartSecure(WhileAlive(&Messenger::ReleaseAfterEffect));
        case NORMAL:
            return Chat::Engine::StartNormal(WhileAlive(&Messenger::ReleaseAfterEffect));
    }
    Threading::MainThread::EnqueueCoroutine(DelayPerform(kEffectSeconds));
}

// Not a coroutine itself: the weak action is made at the call, and the routine that waits never
// holds `this`.
Platform::Routine Messenger::DelayPerform(int seconds) {
    return After(seconds, WhileAlive(&Messenger::ReleaseAfterEffect));
}

void Messenger::ReleaseAfterEffect() {
    Config.CanContinue = true;
    // A late timer of a replaced controller must not end an effect that belongs to the current
    // one.
    if (Arbiter::MessengerController.get() == this) Chat::Engine::EndHacking();
}

void Messenger::UpdateChatroomTitle(const std::string& name, bool inState) {
    if (const auto chat = Chat::Engine::instance) {
        chat->chatroomTitle.SetText(TitleAfter(chat->chatroomTitle.Text(), name, inState));
    }
}

// When "Torvane" leaves "Torvane, Mirelka", no ", Torvane" is found, the bare name goes, and the
// ", Mirelka" left over is cleaned to "Mirelka". Joining an empty title gives ", Torvane", cleaned
// to "Torvane". An empty name is turned away first, since its removal would strip the ", " between
// the others.
std::string Messenger::TitleAfter(std::string title, const std::string& name, bool inState) {
    if (name.empty()) return title;
    if (!inState) {
        title = Text::Replace(Text::Replace(title, ", " + name, ""), name, "");
    } else if (!Text::Contains(title, name)) {
        title += ", " + name;
    }
    return CleanChatroomTitle(CleanChatroomTitle(title));
}

std::string Messenger::CleanChatroomTitle(const std::string& currentTitle) {
    return currentTitle.starts_with(',') ? Text::Substring(currentTitle, 2) : currentTitle;
}

Archive::Lines Messenger::GetVnCommands(const std::string& uid) const {
    return CommandEngine.CommandList->GetVnCommandsByUid(uid);
}

void Messenger::VisualNovelStart() { Chat::Engine::ShowVisualNovel(); }

}  // namespace Nimbra::Chat::Command::Controller
