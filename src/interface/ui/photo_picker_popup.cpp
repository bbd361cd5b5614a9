/*
 * Lets the player step through built-in pictures or pick one from the album, and hands the result
 * to the profile on closing. After Initalize, `uiPreviewImage` refers to the caller's image, so
 * LateUpdate copies its sprite to the popup's own `mirror`.
 */
#include "interface/ui/photo_picker_popup.h"

#include "foundation/config/constants.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "web_service/native/manager.h"

namespace Nimbra::UI::Popup {

void PhotoPickerPopup::Awake() {
    BasicButton.SetAction(Guard([this] { BasicButtonEvent(); }));
    AlbumButton.SetAction(Guard([this] { AlbumButtonEvent(); }));
    CloseButton.SetAction(Guard([this] {
        Cloud::Manager::SetProfilePhoto(uiPreviewImage.GetSprite());
        Destroy();
    }));
}

void PhotoPickerPopup::LateUpdate() {
    // Runs every frame, so the sprite is set only when it differs.
    if (const auto picture = uiPreviewImage.GetSprite(); picture != mirror.GetSprite()) mirror.SetSprite(picture);
}

void PhotoPickerPopup::Initalize(const Platform::Image& view) {
    PicIndex = 1;
    uiPreviewImage = view;
    Self().SetParent(Control::UserInterface::GetHighestOrderCanvas());
}

void PhotoPickerPopup::BasicButtonEvent() {
    // Keeps the index between 1 and kBuiltInPictures. With five pictures, 1 becomes 2 and 5 wraps
    // to 1; the first press after Initalize therefore asks for picture 2 if there are several.
    PicIndex = PicIndex % kBuiltInPictures + 1;
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BEEP_HI_LO);
    UseBuiltInPicture(PicIndex);
}

void PhotoPickerPopup::AlbumButtonEvent() {
    Native::Manager::PickFromAlbum(Guard([this](const std::string& path) { LoadImageFromLocalUserPhoto(path); }));
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::PhotoPickerPopup)
