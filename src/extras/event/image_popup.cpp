/*
 * Shows a given picture and closes on confirming, after storing the player's wish not to see it
 * again.
 */
#include "extras/event/image_popup.h"

#include "foundation/config/constants.h"
#include "foundation/utility/player_prefs.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Event::Popup {

ImagePopup& ImagePopup::SetImage(const Platform::Sprite& sprite) {
    imageView.SetSprite(sprite);
    return *this;
}

ImagePopup& ImagePopup::SetAction(Platform::Action success) {
    confirmButton.SetAction(Guard([this, success] {
        // The user id comes first in the key, so the choice holds for one account. An unticked
        // toggle writes nothing and leaves an earlier choice in place.
        const std::string key = Cloud::Manager::GetUserId() + "_" + Constants::SETTING::PREFS::IMAGE_POPUP_DONT_SHOW;
        if (dontViewToggle.IsOn()) Utility::PlayerPrefs::SetInt(key, 1);
        success();
        Destroy();
    }));
    return *this;
}

}  // namespace Nimbra::Event::Popup

NIMBRA_COMPONENT(Nimbra::Event::Popup::ImagePopup)
