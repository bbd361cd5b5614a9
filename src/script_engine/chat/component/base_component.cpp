/*
 * Hands the engine an item's object and its full height, which subclasses may override.
 */
#include "script_engine/chat/component/base_component.h"

#include "script_engine/chat/engine.h"

namespace Nimbra::Chat::Component {

void BaseComponent::ResizeContent() { Engine::ResizeContent(Self(), GetFullHeight()); }

}  // namespace Nimbra::Chat::Component
