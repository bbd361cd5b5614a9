/*
 * Shows one picture, fitted or filling the screen, and lends its close action to the back key.
 * SetCloseButtonAction stores the previous back action, and CloseButton puts it back before the
 * modal closes.
 */
#include "interface/component/view_image_modal.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "interface/component/pinch_zoom.h"
#include "interface/control/audio.h"

namespace Nimbra::Component::Transitory {
namespace {

using Constants::AUDIO::SFX::DIGI_COWBELL;
using Threading::MainThread;

void BackToAlbum() {
    Control::Audio::StartSfx(DIGI_COWBELL);
    Control::Level::LoadScene(Constants::LEVELS::PHOTO_ALBUM, false);
}

}  // namespace

void ViewImageModal::Awake() {
    imgButton.OnTap([bar = bar] { bar.SetActive(!bar.IsActiveSelf()); });
    sizeToggle.OnClick(Guard([this] { SetSizeToggle(!_isScreenFit); }));
}

ViewImageModal& ViewImageModal::SetImage(const Platform::Sprite& picture, bool needResizing) {
    img.SetSprite(picture);
    // The cast keeps the fraction: 300 by 200 gives 1.5, where integer division would give 1. A
    // missing picture or a zero height leaves the former ratio.
    if (picture && picture.Height() > 0) Self().Set("aspect", static_cast<float>(picture.Width()) / picture.Height());
    Self().Set("narrow", needResizing);
    SetSizeToggle(true);
    return *this;
}

ViewImageModal& ViewImageModal::SetCloseButtonAction(Platform::Action action) {
    const Platform::Action close = Guard([this, action] {
        action();
        CloseButton();
    });
    // The back key and the close button now share one action. Call this once per modal, since a
    // second call would store the first close action as the previous one.
    prevBackButtonAction = std::exchange(MainThread::backToPreviousSceneAction, close);
    closeButton.SetAction(close);
    return *this;
}

void ViewImageModal::SetSizeToggle(bool isFit) {
    _isScreenFit = isFit;
    // The label shows what the next press does, not the present state.
    sizeToggle.SetText(isFit ? "[ + ]" : "[ - ]");
    Self().Set("fitted", isFit);
    Self().GetComponent<PinchZoom>()->ResetSetting();
}

void ViewImageModal::CloseButton() {
    // This runs after the caller's action, so a back action set in there is replaced. With none
    // stored, the back key leads to the album.
    MainThread::backToPreviousSceneAction = prevBackButtonAction ? prevBackButtonAction : BackToAlbum;
    Control::Audio::StartSfx(DIGI_COWBELL);
    CloseDown();
}

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::ViewImageModal)
