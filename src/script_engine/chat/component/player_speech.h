#pragma once

#include "platform/engine/component.h"

namespace Nimbra::Chat::Component {

/// Marks the player's bubble.
class PlayerSpeech : public Platform::Component {};

}  // namespace Nimbra::Chat::Component
