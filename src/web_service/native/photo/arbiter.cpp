/*
 * Sets the player's profile picture from a built-in image or from a photo file, and shows it in
 * the preview. Either way clears the record of the other: a built-in choice stores its number and
 * deletes the current player's photo file, while a photo is stored as a file and the number is
 * deleted.
 */
#include "web_service/native/photo/arbiter.h"

#include "foundation/config/constants.h"
#include "foundation/control/photo_texture.h"
#include "foundation/utility/player_prefs.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "web_service/native/photo/control.h"

NIMBRA_COMPONENT(Nimbra::Native::Photo::Arbiter)

namespace Nimbra::Native::Photo {

void Arbiter::UseBuiltInPicture(int index) {
    // Two digits with a leading zero: index 3 loads PlayerProfile/03 and is remembered as 03.
    const std::string number = Platform::Text::ToString(index, "D2");
    const auto picture = Platform::Resources::LoadSprite("PlayerProfile/" + number);
    uiPreviewImage.SetSprite(picture);
    Utility::PlayerPrefs::SetString(Constants::SETTING::PREFS::DEFAULT_PROFILE_PHOTO, number);
    Cloud::Manager::SetProfilePhoto(picture);
    if (const auto player = Cloud::Manager::Player) Control::DeleteFromDisk(player->BuildLocalProfilePhotoPath());
}

void Arbiter::LoadImageFromLocalUserPhoto(const std::string& path) {
    if (!Cloud::Manager::Player) return;
    const auto stored = Control::SaveProfileUserImageAndGetSavedImageTexture(
        path, Cloud::Manager::Player->BuildLocalProfilePhotoPath());
    // The preview and the remembered number are still untouched here, so a photo that fails to
    // load or store changes neither.
    if (!stored) return;

    const auto sprite = Nimbra::Control::PhotoTexture::CreateSpriteFromTexture2D(stored, true);
    uiPreviewImage.SetSprite(sprite);
    Platform::StoredSettings::DeleteKey(Constants::SETTING::PREFS::DEFAULT_PROFILE_PHOTO);
    Platform::StoredSettings::Save();
    ReadImageCallback(sprite);
}

}  // namespace Nimbra::Native::Photo
