#pragma once

#include "foundation/config/route_constants.h"
#include "interface/sprite_control/general.h"
#include "platform/engine.h"
#include "platform/text.h"

namespace Nimbra::Phone {

/// Shows the other party of a call; the restricted contact as a silhouette.
inline void ShowPortrait(const Platform::Image& image, const std::string& participant) {
    image.SetSprite(SpriteControl::General::ResolveNpcSprite(participant));
    if (Platform::Text::EqualsIgnoreCase(participant, Constants::NAMES::CALL_RESTRICTION))
        image.SetColor(Platform::Color::Black());
}

}  // namespace Nimbra::Phone
