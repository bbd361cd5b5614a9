/*
 * Opens the inherited, protected exit setter to callers and returns the popup for chaining.
 */
#include "script_engine/chat/component/finished_message.h"

namespace Nimbra::Chat::Component {

FinishedMessage& FinishedMessage::SetAction(Platform::Action action) {
    SetExitAction(std::move(action));
    return *this;
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::FinishedMessage)
