/*
 * Works out which rectangle of a picture to keep, or which size to scale it to, and leaves the
 * pixel work to the sprite. Pictures that already fit are handed back as they are.
 */
#include "foundation/control/photo_texture.h"

#include <algorithm>

#include "foundation/data_model/nx_data_table.h"

namespace Nimbra::Control {

using DataModel::NXDataTable;
using Platform::Rect;
using Platform::Sprite;

constexpr float kWidestPicture = 1280;

Sprite PhotoTexture::CreateSpriteFromTexture2D(const Sprite& texture, bool cropSquare) {
    if (!texture) return {};
    if (cropSquare) return CreateSpriteFromTexture2DUserProfile(texture);
    if (!NXDataTable::HasImageSize(texture.Name())) return texture;

    const float width = NXDataTable::GetImageWidth(texture.Name());
    const float height = NXDataTable::GetImageHeight(texture.Name());
    // A listed width of 1920 gives x = 320 and width 1280. A width of 1000 would give a negative
    // x, so that is raised to 0 and the full 1000 is kept.
    const Rect region{std::max((width - kWidestPicture) / 2, 0.f), 0, std::min(width, kWidestPicture), height};
    // The listed size may be smaller than the texture, so a crop can be needed even when x is 0.
    const bool whole = region.x == 0 && region.width >= texture.Width() && region.height >= texture.Height();
    return whole ? texture : texture.Cropped(region);
}

Sprite PhotoTexture::CreateSpriteFromTexture2DUserProfile(const Sprite& texture) {
    if (!texture || texture.Width() == texture.Height()) return texture;
    return texture.Cropped(CalculateSquareDimensions(texture.Width(), texture.Height()));
}

Rect PhotoTexture::CalculateSquareDimensions(float width, float height) {
    // 1200 by 800 gives a side of 800 that starts at x = 200, y = 0.
    const float side = std::min(width, height);
    return {(width - side) / 2, (height - side) / 2, side, side};
}

Sprite PhotoTexture::CropCenterTexture2D(const Sprite& originalTexture, int centerWidth, int centerHeight) {
    if (!originalTexture) return {};
    const int width = std::min(originalTexture.Width(), centerWidth);
    const int height = std::min(originalTexture.Height(), centerHeight);
    // Whole-number division keeps the corner on a pixel: 50 out of 101 starts at 25.
    const int left = (originalTexture.Width() - width) / 2;
    const int bottom = (originalTexture.Height() - height) / 2;
    return originalTexture.Cropped({float(left), float(bottom), float(width), float(height)});
}

void PhotoTexture::ScaleTextureProportionally(Sprite& texture, int max) {
    if (!texture) return;
    const float width = texture.Width();
    const float height = texture.Height();
    // With a max of 100, a shorter side of 150 is left alone and one of 151 is scaled.
    if (1.5f * max >= std::min(width, height)) return;
    // The shorter side becomes max and the other follows in proportion, cut to a whole number: 400
    // by 300 with a max of 100 becomes 133 by 100.
    texture = width > height ? ScaleTexture(texture, static_cast<int>(max / height * width), max)
                             : ScaleTexture(texture, max, static_cast<int>(max / width * height));
}

Sprite PhotoTexture::ScaleTexture(const Sprite& source, int targetWidth, int targetHeight) {
    return source ? source.Scaled(targetWidth, targetHeight) : Sprite();
}

}  // namespace Nimbra::Control
