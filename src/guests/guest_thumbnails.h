#pragma once

#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace Nimbra::Guests {

using Thumbnails = std::vector<Platform::Sprite>;

/// All of them, for SpriteControl::EmailBox::ResolveEmailNpcThumbnail.
Thumbnails LoadThumbnails();

/// The thumbnails' names, in the order of LoadThumbnails, without reading a picture: a screen that shows a few of
/// them reads those alone (with LoadThumbnail), not the folder's hundred and more.
std::vector<std::string> ListThumbnails();
Platform::Sprite LoadThumbnail(const std::string& name);

}  // namespace Nimbra::Guests
