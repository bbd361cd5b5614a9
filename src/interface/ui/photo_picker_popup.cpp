#include "interface/ui/photo_picker_popup.h"

#include "foundation/config/constants.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "web_service/native/manager.h"
#include "web_service/native/photo/control.h"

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
    if (const auto picture = uiPreviewImage.GetSprite(); picture != mirror.GetSprite()) mirror.SetSprite(picture);
}

void PhotoPickerPopup::Initalize(const Platform::Image& view) {
    PicIndex = 1;
    uiPreviewImage = view;
    Self().SetParent(Control::UserInterface::GetHighestOrderCanvas());
}

void PhotoPickerPopup::BasicButtonEvent() {
    constexpr int kBuiltInPictures = 5;
    PicIndex = PicIndex % kBuiltInPictures + 1;
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BEEP_HI_LO);
    const std::string number = Platform::Text::ToString(PicIndex, "D2");
    const auto picture = Platform::Resources::LoadSprite("PlayerProfile/" + number);
    uiPreviewImage.SetSprite(picture);
    Nimbra::Utility::PlayerPrefs::SetString(Constants::SETTING::PREFS::DEFAULT_PROFILE_PHOTO, number);
    Cloud::Manager::SetProfilePhoto(picture);
    if (const auto player = Cloud::Manager::Player) {
        Native::Photo::Control::DeleteFromDisk(player->BuildLocalProfilePhotoPath());
    }
}

void PhotoPickerPopup::AlbumButtonEvent() {
    Native::Manager::PickFromAlbum(Guard([this](const std::string& path) { LoadImageFromLocalUserPhoto(path); }));
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::PhotoPickerPopup)
