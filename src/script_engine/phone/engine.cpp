/*
 * Ties the talking view to the active phone controller, and brings the chat music back when the
 * view is destroyed.
 */
#include "script_engine/phone/engine.h"

#include "interface/control/audio.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/phone.h"
#include "script_engine/chat/command/invoker.h"

namespace Nimbra::Phone {

using Controllers = Chat::Command::Controller::Arbiter;

void Engine::Awake() {
    if (instance) return Destroy();
    instance = this;
    Chat::Command::Invoker::Create(Self(), Controllers::PhoneController);
    goNextCommandButton.SetAction([] {
        // Looked up on each press; a press while CanContinue is off, as in a pause, is ignored.
        const auto call = Controllers::PhoneController;
        if (call && call->Config.CanContinue) call->GoNextCommand();
    });
}

void Engine::OnDestroy() { Control::Audio::PlayChatBgm(); }

}  // namespace Nimbra::Phone

NIMBRA_COMPONENT(Nimbra::Phone::Engine)
