#pragma once

#include <map>
#include <string>

namespace Nimbra::Cloud::Save {

class LifeTimePhotoComponent {
public:
    /// Album code to its number of pictures; rebuilt by `LifeTimePhoto::GetReadyCharacterMaxCount`.
    static inline std::map<std::string, int> AlbumSizes;
};

}  // namespace Nimbra::Cloud::Save
