#pragma once

#include "platform/engine/sprite.h"

namespace Nimbra::Control {

/// Cuts and scales photos. A picture serves as both texture and sprite; an absent one gives an absent one.
class PhotoTexture {
public:
    /// The part that the image-size table names, at most 1280 wide; or the centred square.
    static Platform::Sprite CreateSpriteFromTexture2D(const Platform::Sprite& texture, bool cropSquare = false);
    static Platform::Sprite CreateSpriteFromTexture2DUserProfile(const Platform::Sprite& texture);
    static Platform::Rect CalculateSquareDimensions(float width, float height);
    /// A side that is shorter than asked for stays whole.
    static Platform::Sprite CropCenterTexture2D(const Platform::Sprite& originalTexture, int centerWidth,
                                                int centerHeight);
    /// Scales the shorter side down to `max`, when it is more than one and a half times that.
    static void ScaleTextureProportionally(Platform::Sprite& texture, int max);
    static Platform::Sprite ScaleTexture(const Platform::Sprite& source, int targetWidth, int targetHeight);
};

}  // namespace Nimbra::Control
