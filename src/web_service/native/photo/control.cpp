/*
 * Turns a picked image file into the stored profile photo: decode, scale, crop to a square, encode
 * as PNG, write, and read back. A failure before the write stops the later steps and comes out as
 * an absent sprite, false or an empty path.
 */
#include "web_service/native/photo/control.h"

#include "foundation/control/photo_texture.h"
#include "platform/files.h"
#include "progress/storage/control.h"

namespace Nimbra::Native::Photo {

using Nimbra::Control::PhotoTexture;
using Platform::Sprite;

Sprite Control::SaveProfileUserImageAndGetSavedImageTexture(const std::string& fromOriginalImagePath,
                                                            const std::string& toSaveUserProfileImagePath) {
    const Sprite picked = ReadTextureFromDisk(fromOriginalImagePath);
    if (!picked || !SaveUserProfileImageToDisk(picked, toSaveUserProfileImagePath)) return {};
    // Read back from the stored file, so the caller gets the scaled and cropped picture and not
    // the picked one.
    return ReadTextureFromDisk(toSaveUserProfileImagePath);
}

bool Control::SaveUserProfileImageToDisk(Sprite texture, const std::string& path) {
    // Scaling has to come first: cropping a large photo at once would keep just a 256 by 256 piece
    // of its middle.
    PhotoTexture::ScaleTextureProportionally(texture, MAX_SIZE);
    return !SaveToDisk(PhotoTexture::CropCenterTexture2D(texture, MAX_SIZE, MAX_SIZE), path).empty();
}

std::string Control::SaveToDisk(const Sprite& texture, const std::string& path) {
    return texture && Storage::Control::Write(texture.EncodePng(), path) == Storage::ErrorCode::OK ? path
                                                                                                   : std::string();
}

Sprite Control::ReadTextureFromDisk(const std::string& path) {
    auto bytes = Platform::Files::Read(path);
    return bytes ? Sprite::Decode(std::move(*bytes)) : Sprite();
}

void Control::DeleteFromDisk(const std::string& path) { Storage::Control::Remove(path); }

}  // namespace Nimbra::Native::Photo
