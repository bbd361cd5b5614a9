#pragma once

#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::Cloud::Client {

/// Holds the player's profile picture in memory.
class MetaData {
public:
    Platform::Sprite ProfilePhoto;

    /// Takes the chosen built-in picture, else the one stored at the path.
    void InitProfilePhoto(const std::string& profilePhotoPath);
};

}  // namespace Nimbra::Cloud::Client
