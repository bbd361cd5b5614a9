#pragma once

#include <vector>

#include "platform/engine/sprite.h"

namespace Nimbra::Guests {

using Thumbnails = std::vector<Platform::Sprite>;

/// All of them, for SpriteControl::EmailBox::ResolveEmailNpcThumbnail.
Thumbnails LoadThumbnails();

}  // namespace Nimbra::Guests
