#include "guests/guest_thumbnails.h"

#include "platform/engine/resources.h"

namespace Nimbra::Guests {

Thumbnails LoadThumbnails() {
    const std::string folder = "Guest/guest_thumb";
    Thumbnails thumbnails;
    for (const auto& name : Platform::Resources::List(folder))
        thumbnails.push_back(Platform::Resources::LoadSprite(folder + "/" + name));
    return thumbnails;
}

}  // namespace Nimbra::Guests
