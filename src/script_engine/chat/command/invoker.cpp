/*
 * Steps a weakly held engine in Update and asks for rest. LateUpdate then limits that rest to the
 * time until the next command, or makes no request when one is already due.
 */
#include "script_engine/chat/command/invoker.h"

#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Chat::Command {

Platform::Ref<Invoker> Invoker::Create(const Platform::Object& parent,
                                       const std::shared_ptr<Controller::General>& controller) {
    const auto invoker = Platform::Instantiate<Invoker>("Chat/CommandInvoker", parent);
    invoker->Drive(controller);
    return invoker;
}

void Invoker::Drive(const std::shared_ptr<Controller::General>& controller) {
    // Shares the controller's ownership while pointing at its engine member, so the weak reference
    // expires together with the controller.
    CommandEngine = controller ? std::shared_ptr<Engine>(controller, &controller->CommandEngine) : nullptr;
}

void Invoker::Update() {
    if (const auto engine = CommandEngine.lock()) engine->ExecuteCommandsWhenReady();
    Rest();
}

void Invoker::LateUpdate() {
    const auto engine = CommandEngine.lock();
    if (!engine) return Rest();
    if (const double seconds = engine->SecondsUntilReady(); seconds > 0) RestFor(seconds);
}

}  // namespace Nimbra::Chat::Command

NIMBRA_COMPONENT(Nimbra::Chat::Command::Invoker)
