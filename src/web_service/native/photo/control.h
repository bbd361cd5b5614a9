#pragma once

#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::Native::Photo {

/// The profile picture's file.
class Control {
public:
    static constexpr int MAX_SIZE = 256;

    /// Absent, with the stored picture left as it is, when the source is no picture or cannot be stored.
    static Platform::Sprite SaveProfileUserImageAndGetSavedImageTexture(const std::string& fromOriginalImagePath,
                                                                        const std::string& toSaveUserProfileImagePath);
    /// Scales the picture down and keeps its centre. False when it could not be written.
    static bool SaveUserProfileImageToDisk(Platform::Sprite texture, const std::string& path);
    /// Gives the path; empty when it could not be written.
    static std::string SaveToDisk(const Platform::Sprite& texture, const std::string& path);
    /// Absent when there is no picture at the path.
    static Platform::Sprite ReadTextureFromDisk(const std::string& path);
    static Platform::Sprite ReadPersistedImage(const std::string& path) { return ReadTextureFromDisk(path); }
    static void DeleteFromDisk(const std::string& path);
};

}  // namespace Nimbra::Native::Photo
