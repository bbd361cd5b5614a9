#pragma once

#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

class EmailBox {
public:
    using Sprites = std::vector<Platform::Sprite>;

    /// Read, answered, new.
    static Sprites EmailStatusSprites();
    /// Not given, good, bad.
    static Sprites EmailResponseSprites();
    /// From failed to best, then timed out.
    static Sprites EmailResultSprites();
    /// One picture of each of those lists, read alone: a row shows one of each, and reading the lists whole for it
    /// read a late player's inbox twice the pictures that it shows.
    static Platform::Sprite EmailStatusSprite(int index);
    static Platform::Sprite EmailResponseSprite(int index);
    static Platform::Sprite EmailResultSprite(int index);
    /// From the loaded guest bundle.
    static Sprites GetEmailNpcSprites();
    static Platform::Sprite ResolveEmailNpcThumbnail(const std::string& guestName, const Sprites& thumbnails);
    /// The place of the guest's picture among that many thumbnails; the first for a guest that has none.
    static int ResolveEmailNpcThumbnailIndex(const std::string& guestName, int thumbnails);
    static Platform::Sprite ResolveEmailNpcMainImage(const std::string& guestName);
};

}  // namespace Nimbra::SpriteControl
