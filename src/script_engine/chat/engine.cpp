/*
 * Keeps the list of a chat view and the controls around it. AddChild parks a new item in
 * loadingSpace and notes it in waiting; LateUpdate asks those still parked to size themselves, and
 * the static ResizeContent moves an item with a height into scrollContent. Items are also filed in
 * chatBubbles or hackerBubble, from which they are later popped, cleared or destroyed. The
 * visual-novel overlay hides the chat and restores its background and hacker picture afterwards.
 */
#include "script_engine/chat/engine.h"

#include <algorithm>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/script.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/invoker.h"
#include "script_engine/chat/component/speech_bubble.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/visual_novel/engine.h"

namespace Nimbra::Chat {
namespace {

using Command::Controller::Arbiter;
using Control::Extra;
using Control::UserInterface;
using Localization::Translation;

struct InputLooks {
    const char* icon;
    const char* textKey;
    const char* trigger;
};

/// In the order of `InputState`.
constexpr InputLooks kInputLooks[] = {
    {"Icons/pause", "chat.button_pause", Constants::ANIM::STATE_HASH::INACTIVE},
    {"Icons/play", "chat.button_play", Constants::ANIM::STATE_HASH::INACTIVE},
    {"Icons/send", "chat.button_answer", Constants::ANIM::STATE_HASH::ACTIVE},
};

/// In these stories every stretch of chat is a conversation of its own.
bool StartsAfreshAfterNovel() {
    return Control::Special::IsPlayingIvrelRoute() || Control::Special::IsIvrelAfterRoute(Extra::SelectRoute) ||
           Control::GamePlay::InTolvekAfterEnding;
}

}  // namespace

void Engine::Awake() {
    // A view that already holds the static operations keeps them when a second one wakes.
    if (!instance) instance = this;
    ShowInputState(InputState::Playing);
    commandInvoker = Command::Invoker::Create(Self(), Arbiter::Current);
    if (saveAndExitText)
        saveAndExitText.SetText(Translation::Get(Control::GamePlay::InSeasonal ? "chat.exit" : "chat.button_save"));
}

void Engine::Start() {
    // In a thread the button only ever answers, and is dimmed until it can.
    inputButton.SetInteractable(Arbiter::IsPlaying(Constants::CONTROLLER::MESSENGER));
    if (Cloud::Manager::IsLoggedIn()) maxSpeedButton.SetInteractable(true);
    if (!Extra::ExtraMode) AutoActiveHackingChatroom();
}

void Engine::LateUpdate() {
    if (waiting.empty()) return Rest();
    // Emptying the member first lets sizing an item add new ones: they go into a fresh list for a
    // later frame, while pushing into the list being walked could invalidate the loop.
    for (const auto& child : std::exchange(waiting, {})) {
        const auto item = child.GetComponent<Chat::Component::BaseComponent>();
        // An item may have moved on since it was added, into scrollContent or, through
        // PopChatBubble, into stagingArea. The test of its parent keeps such an item from being
        // laid out again.
        if (item && child.Parent() == loadingSpace) item->ResizeContent();
    }
}

void Engine::OnDestroy() {
    using AssetBundleSystem::AssetBundleManager;
    AssetBundleManager::Unload(AssetBundleManager::BundleType::Voice);
    AssetBundleManager::Unload(AssetBundleManager::BundleType::BIG_IMAGE);
}

// The value of hackerIsOn at this moment decides the item's fate: filed in hackerBubble it goes
// when the hack ends, filed in chatBubbles it counts towards the bubble limit. With no child or no
// view the call just logs, and the item stays with the caller.
void Engine::AddChild(const Platform::Object& child, bool reused) {
    constexpr auto& event = Constants::LOGGLY::ERROR::MESSENGER_ERROR;
    if (!child) return Control::Loggly::LogNotice(event, "child bubble is null");
    if (!instance) {
        return Control::Loggly::LogNotice(
            event, Platform::Text::Format("message = no chat view, instance = null, child = {0}, loadingSpace = null",
                                          child.Name()));
    }
    child.SetParent(instance->loadingSpace);
    instance->waiting.push_back(child);
    (instance->hackerIsOn ? instance->hackerBubble : instance->chatBubbles).push_back(child);
    if (const auto bubble = child.GetComponent<Chat::Component::SpeechBubble>(); bubble && reused)
        bubble->EnableForReuse();
}

void Engine::AddDirectChild(const Platform::Object& child) { ResizeContent(child, child.Height()); }

void Engine::ResizeContent(const Platform::Object& child, float height) {
    // An item without a height isn't moved, so one that came through AddChild stays in
    // loadingSpace.
    if (!instance || height <= 0) return;
    instance->MoveChildIntoContentArea(child);
    ResizeContent(height);
}

void Engine::ResizeContent(float height, bool minus) {
    if (!instance) return;
    // The sign turns twice on the way: a popped bubble of height 120 is passed in as -120 and
    // reaches "relayout" as 120.
    if (minus) instance->chatScrollRect.Call("relayout", {-height});
    instance->FixScrollLocation();
}

void Engine::MoveChildIntoContentArea(const Platform::Object& child) { child.SetParent(scrollContent); }

void Engine::FixScrollLocation() { chatScrollRect.Call("follow"); }

bool Engine::MaxBubblesReached() {
    // The limit itself is still allowed: with a setting of 50, the fifty-first item makes this
    // true. Items in hackerBubble don't count.
    return instance && std::ssize(instance->chatBubbles) >
                           Platform::StoredSettings::GetInt(Constants::SETTING::PREFS::CHAT::MAX_BUBBLES,
                                                            Constants::CHAT::BUBBLE::QUANTITY::MEDIUM);
}

// Gives an empty object when there is no view or no bubble, so the caller must test the result
// before using it.
Platform::Object Engine::PopChatBubble() {
    if (!instance || instance->chatBubbles.empty()) return {};
    const auto oldest = instance->chatBubbles.front();
    instance->chatBubbles.erase(instance->chatBubbles.begin());
    // Only an item in scrollContent takes up room in the list; for one still parked the height is
    // 0 and the list isn't shifted. The parent has to be read before SetParent changes it.
    const float height = oldest.Parent() == instance->scrollContent ? oldest.Get("height").AsFloat() : 0;
    oldest.SetParent(instance->stagingArea);
    if (height != 0) ResizeContent(-height, true);
    return oldest;
}

bool Engine::HasUntappedIcon() {
    const auto awaitsTap = [](const Platform::Object& item) {
        const auto bubble = item.GetComponent<Chat::Component::SpeechBubble>();
        return bubble && bubble->AwaitsTap();
    };
    return instance && (std::ranges::any_of(instance->chatBubbles, awaitsTap) ||
                        std::ranges::any_of(instance->hackerBubble, awaitsTap));
}

int Engine::DetermineSelectCourse(const Command::Choices& commands, const std::vector<std::string>& selects,
                                  const std::vector<std::string>& allUids, bool selectsExist) {
    // Saved answers are tried only with a view, outside extra mode and when the caller says they
    // exist. If any test fails, or AutoRespondToSelect returns false, the choice goes to the
    // player.
    if (instance && !Extra::IsInExtra() && selectsExist &&
        AutoRespondToSelect(commands, instance->currentSelectIndex, selects, allUids)) {
        return Constants::CHAT::SELECT_COURSE::AUTO;
    }
    return MakeSelectAvailable(commands);
}

int Engine::MakeSelectAvailable(const Command::Choices& commands) {
    if (instance) {
        instance->inputButton.SetInteractable(true);
        // The choices are captured by value, because the tap comes long after the caller's
        // reference may have ended.
        instance->inputButton.OnClick([commands] {
            Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_KALIMBA_CONFIRM);
            UserInterface::ShowChoices(commands);
        });
    }
    return Constants::CHAT::SELECT_COURSE::MANUAL;
}

void Engine::ShowInputState(InputState state) {
    // The picture stands for the whole set: without it the label, the trigger, the mask and the
    // pause mark are left alone too.
    if (!inputImg) return;
    const InputLooks& looks = kInputLooks[static_cast<int>(state)];
    inputImg.SetSprite(Platform::Resources::LoadSprite(looks.icon));
    inputStatusText.SetText(Translation::Get(looks.textKey));
    inputButton.Set("state", looks.trigger);
    alphaMaskImage.SetActive(state != InputState::Playing);
    pauseIcon.SetActive(state != InputState::Playing);
}

void Engine::ShowVisualNovel() {
    if (!instance || !instance->visualNovelEngine) return;
    if (StartsAfreshAfterNovel()) instance->ClearChat();
    // The state has to be read before the picture is hidden, since HideVisualNovel restores from
    // it. If the hack ends while the overlay is up, EnableHackerBg clears hackerWasOn and the
    // picture stays away.
    instance->hackerWasOn = instance->hackerImage.IsActiveSelf();
    instance->hackerImage.Hide();
    // Has to come before the overlay is shown, or the overlay's own background could be the one
    // remembered.
    instance->bgSprite = UserInterface::GetBackgroundImage().GetSprite();
    instance->ShowChat(false);
    // ShowChat doesn't cover this button, because its return depends on the script:
    // SetPrologueSkipButton decides that anew when the overlay closes.
    instance->skipButton.Hide();
    instance->visualNovelEngine->Show();
}

void Engine::HideVisualNovel() {
    if (!instance || !instance->visualNovelEngine) return;
    instance->visualNovelEngine->Hide();
    UserInterface::ChangeBackground(instance->bgSprite);
    instance->ShowChat(true);
    instance->SetPrologueSkipButton();
    instance->hackerImage.SetActive(instance->hackerWasOn);
}

void Engine::ShowChat(bool shown) {
    // The invoker is created in Awake, so this must not be called earlier.
    commandInvoker->SetEnabled(shown);
    topUi.SetActive(shown);
    bottomUi.SetActive(shown);
    chatScrollRect.SetActive(shown);
}

void Engine::ClearChat() {
    chatroomTitle.SetText("");
    // Two sweeps are needed: this one reaches items outside the bubble limit, which chatBubbles
    // doesn't hold, and the loop below reaches bubbles that haven't joined scrollContent yet.
    UserInterface::RemoveAllChildren(scrollContent);
    for (const auto& item : std::exchange(chatBubbles, {})) item.Destroy();
    ResizeContent(0);
}

void Engine::SetPrologueSkipButton() {
    const auto player = Cloud::Manager::Player;
    // In extra mode or without a player the button keeps its present state, which after
    // ShowVisualNovel is hidden.
    if (!Extra::ExtraMode && player)
        skipButton.SetActive(player->CurrentScript && player->CurrentScript->IsPrologueScript());
}

void Engine::HourglassPop() {
    if (instance) instance->AppearHourglass();
}

void Engine::AppearHourglass() {
    Platform::Object::Instantiate("Chat/FoundHourglass", chatScrollRect.Parent());
    Control::Audio::StartSfx(Constants::AUDIO::SFX::CHIME_CLICKBELL_TRIO);
}

}  // namespace Nimbra::Chat

NIMBRA_COMPONENT(Nimbra::Chat::Engine)
