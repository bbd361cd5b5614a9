#pragma once

#include <string>
#include <vector>

namespace Nimbra::Cloud::SubManager {

/// The album that the album screens show.
class PhotoAlbumSystem {
public:
    static inline std::string CurrentType;
    static inline std::vector<int> CurrentPhotoList;

    /// Locked outside the list.
    static int GetPhotoStatusByIndex(const std::vector<int>& statuses, int index);
    static bool HasUnlockedPhotos(const std::vector<int>& statuses, const std::string& albumType = {});
};

}  // namespace Nimbra::Cloud::SubManager
