/*
 * Sets up one tile through chained setters, where a picture that cannot be loaded leaves the
 * current one in place.
 */
#include "interface/component/unlockable_module.h"

#include "foundation/config/constants.h"
#include "interface/control/audio.h"

namespace Nimbra::Component {

UnlockableModule& UnlockableModule::SetButtonAction(Platform::Action action) {
    button.SetAction(std::move(action));
    // The lambda holds its own copy of the `newImage` handle instead of `this`, so it does not
    // reach through the tile after the caller's action has run.
    button.OnClick([mark = newImage] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_SELECT);
        mark.Hide();
    });
    return *this;
}

UnlockableModule& UnlockableModule::SetImage(const Platform::Sprite& sprite) {
    if (sprite) buttonImage.SetSprite(sprite);
    return *this;
}

UnlockableModule& UnlockableModule::SetNewImage(int status) {
    newImage.SetActive(status != Constants::PHOTO_ALBUM::STATUS::SEEN);
    return *this;
}

// A type outside the special list returns before any sprite is loaded.
UnlockableModule& UnlockableModule::SetSpecialEmptyImage(const std::string& type) {
    return Constants::PHOTO_ALBUM::SPECIAL_ALBUM::SPECIAL_LIST.Contains(type) ? SetEmptyImage(type) : *this;
}

UnlockableModule& UnlockableModule::SetEmptyImage(const std::string& name) {
    return SetImage(Platform::Resources::LoadSprite("Placeholders/" + name));
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::UnlockableModule)
