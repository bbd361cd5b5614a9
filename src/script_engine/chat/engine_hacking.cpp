// The phone backgrounds: a hacker takes the chat over, and is locked out again.

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/ui/state_controller.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/component/normal_effect.h"
#include "script_engine/chat/component/secure.h"
#include "script_engine/chat/engine.h"
#include "script_engine/dialogue/hacking_ainm.h"

namespace Nimbra::Chat {
namespace {

namespace Type = Constants::PHONE_BG;
using Command::Controller::Arbiter;

constexpr int kOpeningSeconds = 2;

// Left at its defaults it means no picture, no code and full opacity, which is what LooksOf
// returns for NORMAL.
struct HackerLooks {
    std::string_view image;
    /// Empty for no code.
    std::string_view code;
    float alpha = 1;
};

// HACKER2, HACKER3 and any type without a line of its own fall through to the last return, so a
// new look needs its test above that.
constexpr HackerLooks LooksOf(int type) {
    if (type == Type::HACKER4) return {"Chat/Hacker/signal", "Chat/Hacker/code4"};
    if (type == Type::SECURE) return {"Chat/Hacker/secure", "", 0.5f};
    if (type == Type::NORMAL) return {};
    return {"Chat/Hacker/static", "Chat/Hacker/code1"};
}

}  // namespace

void Engine::AutoActiveHackingChatroom() {
    const auto room = ChatroomList::ListResolver::SelectedRoom;
    const auto messenger = Arbiter::MessengerController;
    if (!hackingObject || !room || !room->OnHackerEffect || !messenger) return;
    // The script is held before the effect starts, so that no line plays over the opening.
    messenger->Config.CanContinue = false;
    const bool unknownRoute = Constants::ROUTES::UNKNOWN_GROUP.Contains(Cloud::Manager::GetCurrentRoute());
    // HACKER3 brings more than another sprite: EnableHackerBg also switches the common background
    // to COMMON2 for it.
    EnableHackerBg(true, unknownRoute ? Type::HACKER3 : Type::HACKER2);
    Threading::MainThread::EnqueueCoroutine(messenger->DelayPerform(kOpeningSeconds));
}

void Engine::EnableHackerBg(bool state, int type) {
    if (!instance || !instance->hackerImage) return;
    Control::GamePlay::IsHacking = true;
    SetHackerImage(state, type);
    // Since this hangs on the type, a hack begun as HACKER3 has to be ended with HACKER3 as well,
    // or this call is skipped and the common background stays up.
    if (type == Type::HACKER3) ChangeCommonBackgroundState(state, Type::COMMON2);

    // From here on AddChild files new items by this flag: in hackerBubble while it is set, in
    // chatBubbles once it is cleared.
    instance->hackerIsOn = state;
    (state ? instance->hackerAnimForward : instance->hackerAnimOpposite).Item().Show();
    if (state) {
        instance->hackerAnimForward->ChangeSprite(type);
    } else {
        // Keeps HideVisualNovel from bringing the hacker picture back if the hack ended behind the
        // overlay.
        instance->hackerWasOn = false;
        instance->RemoveHackerBubbles();
    }
}

void Engine::RemoveHackerBubbles() {
    for (const auto& item : std::exchange(hackerBubble, {})) {
        // Moving the item out of the list first means the relayout below can't count it, even if
        // its destruction takes effect later.
        item.SetParent(stagingArea);
        item.Destroy();
    }
    ResizeContent(0);
}

void Engine::SetHackerImage(bool state, int type) {
    if (!instance) return;
    const HackerLooks looks = LooksOf(type);
    instance->hackerImage.SetSprite(Platform::Resources::LoadSprite(looks.image));
    instance->hackerImage.SetColor(Platform::Color::White().WithAlpha(looks.alpha));
    instance->HackerCode.SetSprite(Platform::Resources::LoadSprite(looks.code));
    instance->HackerCode.SetActive(type != Type::SECURE);
    instance->hackingObject.Show();
    instance->hackerImage.SetActive(state);
    // The chat's own background gives way while the hacker picture is active, and is drawn again
    // when state is false.
    instance->BackGround.SetDrawn(!state);
}

void Engine::ChangeCommonBackgroundState(bool state, int type) {
    if (!instance || !instance->CommonBackground) return;
    // The switcher reads its pictures when it is first shown.
    instance->CommonBackground.Item().Show();
    instance->CommonBackground->ChangeSprite(type);
    // Switching off also passes through the two steps above: the object is shown, given its
    // picture, and hidden again within the same call.
    instance->CommonBackground.Item().SetActive(state);
}

// Hides the effect objects and nothing else: hackerIsOn and the items in hackerBubble stay as they
// are until EnableHackerBg is called with state false.
void Engine::EndHacking() {
    if (!instance) return;
    for (const auto& effect :
         {instance->hackerAnimForward.Item(), instance->hackerAnimOpposite.Item(), instance->hackingObject,
          instance->hacking02Obj, instance->secureObj.Item(), instance->normalObj.Item()}) {
        effect.Hide();
    }
}

void Engine::StartHacking02() {
    if (instance) instance->hacking02Obj.Show();
}

void Engine::StartSecure(Platform::Action onFinish) {
    // A scene without this effect runs the follow-up at once, so a script waiting on it still goes
    // on. That makes a callable onFinish a precondition.
    if (!instance || !instance->secureObj) return onFinish();
    instance->secureObj->StartAnimaion(std::move(onFinish));
}

// Keeps the same contract as StartSecure: onFinish is called directly when there is no view or
// effect, and otherwise passes to the effect.
void Engine::StartNormal(Platform::Action onFinish) {
    if (!instance || !instance->normalObj) return onFinish();
    instance->normalObj->StartAnimaion(std::move(onFinish));
}

}  // namespace Nimbra::Chat
