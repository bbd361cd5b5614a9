/*
 * Fills the in-memory profile picture, with a chosen built-in picture taking precedence over the
 * image stored at the given path.
 */
#include "progress/cloud/meta_data.h"

#include "foundation/config/constants.h"
#include "foundation/control/photo_texture.h"
#include "platform/engine/resources.h"
#include "platform/stored_settings.h"
#include "web_service/native/photo/control.h"

namespace Nimbra::Cloud::Client {

using Platform::StoredSettings;

void MetaData::InitProfilePhoto(const std::string& profilePhotoPath) {
    const char* builtInKey = Constants::SETTING::PREFS::DEFAULT_PROFILE_PHOTO;
    Platform::Sprite picture;
    if (StoredSettings::HasKey(builtInKey)) {
        picture = Platform::Resources::LoadSprite("PlayerProfile/" + StoredSettings::GetString(builtInKey));
    } else {
        // With no path, or when no image can be read from it, `ProfilePhoto` keeps what it held
        // before.
        if (profilePhotoPath.empty()) return;
        picture = Native::Photo::Control::ReadPersistedImage(profilePhotoPath);
        if (!picture) return;
    }
    ProfilePhoto = Control::PhotoTexture::CreateSpriteFromTexture2DUserProfile(picture);
}

}  // namespace Nimbra::Cloud::Client
