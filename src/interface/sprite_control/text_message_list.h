/*
 * Gives the mail icons of the message list, closed or opened, loading them by fixed paths on
 * request.
 */
#pragma once

#include "platform/engine/resources.h"

namespace Nimbra::SpriteControl {

class TextMessageList {
public:
    static Platform::Sprite GetClosedMailSprite() { return Platform::Resources::LoadSprite("Mail/closed"); }
    static Platform::Sprite GetOpenedMailSprite() { return Platform::Resources::LoadSprite("Mail/opened"); }
};

}  // namespace Nimbra::SpriteControl
