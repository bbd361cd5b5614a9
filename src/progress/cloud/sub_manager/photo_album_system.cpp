/*
 * Answers questions about a list of photo statuses that the caller passes in, without reading the
 * class's shared album fields.
 */
#include "progress/cloud/sub_manager/photo_album_system.h"

#include <algorithm>

#include "foundation/config/constants.h"

namespace Nimbra::Cloud::SubManager {

int PhotoAlbumSystem::GetPhotoStatusByIndex(const std::vector<int>& statuses, int index) {
    return index >= 0 && index < std::ssize(statuses) ? statuses[index] : Constants::PHOTO_ALBUM::STATUS::LOCKED;
}

bool PhotoAlbumSystem::HasUnlockedPhotos(const std::vector<int>& statuses, const std::string& /*albumType*/) {
    // Only the exact UNLOCKED value counts, and an empty list gives false.
    return std::ranges::count(statuses, Constants::PHOTO_ALBUM::STATUS::UNLOCKED) > 0;
}

}  // namespace Nimbra::Cloud::SubManager
