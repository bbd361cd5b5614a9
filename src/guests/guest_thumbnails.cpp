/*
 * Lists and loads the guest thumbnails of one resource folder. LoadThumbnails loads each listed
 * name in turn, so a sprite and its name have the same position in the two results.
 */
#include "guests/guest_thumbnails.h"

#include "platform/engine/resources.h"

namespace Nimbra::Guests {

namespace {

constexpr char kFolder[] = "Guest/guest_thumb";

}  // namespace

Thumbnails LoadThumbnails() {
    Thumbnails thumbnails;
    for (const auto& name : ListThumbnails()) thumbnails.push_back(LoadThumbnail(name));
    return thumbnails;
}

std::vector<std::string> ListThumbnails() { return Platform::Resources::List(kFolder); }

Platform::Sprite LoadThumbnail(const std::string& name) {
    return Platform::Resources::LoadSprite(std::string(kFolder) + "/" + name);
}

}  // namespace Nimbra::Guests
