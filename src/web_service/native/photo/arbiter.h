#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Native::Photo {

/// Takes a picture from the gallery as the player's own, and shows it.
class Arbiter : public Platform::Component {
public:
    static constexpr int kBuiltInPictures = 5;

    /// Makes one of the game's pictures, counted from 1, the player's own instead.
    void UseBuiltInPicture(int index);
    /// Changes nothing when the path holds no picture.
    void LoadImageFromLocalUserPhoto(const std::string& path);
    const Platform::Image& PreviewImage() const { return uiPreviewImage; }

    Platform::Image uiPreviewImage{this, "uiPreviewImage"};
    Platform::Callback<const Platform::Sprite&> ReadImageCallback;
};

}  // namespace Nimbra::Native::Photo
