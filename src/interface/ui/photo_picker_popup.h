#pragma once

#include "web_service/native/photo/arbiter.h"

namespace Nimbra::UI::Popup {

/// Chooses the profile picture: a built-in one, or a photo from the gallery.
class PhotoPickerPopup : public Native::Photo::Arbiter {
public:
    static constexpr char kTemplate[] = "UI/PhotoPickerPopup";

    void Awake() override;
    void LateUpdate() override;

    /// Covers the scene, and from then on changes the caller's `view`.
    void Initalize(const Platform::Image& view);
    void BasicButtonEvent();
    void AlbumButtonEvent();

private:
    /// Repeats the caller's picture, which the popup hides.
    Platform::Image mirror{this, "uiPreviewImage"};
    Platform::Button BasicButton{this, "BasicButton"};
    Platform::Button AlbumButton{this, "AlbumButton"};
    Platform::Button CloseButton{this, "CloseButton"};
    int PicIndex = 1;
};

}  // namespace Nimbra::UI::Popup
