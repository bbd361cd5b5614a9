/*
 * Shows the announcement picture for the player's language and remembers a wish not to see it
 * again. The wish is stored only on confirming.
 */
#include "extras/event/announce_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/audio.h"
#include "platform/text.h"

namespace Nimbra::Event::Popup {

void AnnouncePopup::Start() {
    const auto spriteArray = Platform::Text::Split(Field("spriteArray").AsText(), ',');
    // The pictures must stand in the order of ACCEPTED. With "a,b,c", the third locale has
    // position 2 and loads "c"; a fourth has position 3 and keeps the picture already there.
    const int position = Constants::LOCALE::ACCEPTED.IndexOf(Localization::Locality::GetLanguage());
    if (position < 0 || position >= std::ssize(spriteArray)) return;
    background.SetSprite(Platform::Resources::LoadSprite(spriteArray[position]));
}

AnnouncePopup& AnnouncePopup::SetButtonAction(Platform::Action succ) {
    confirmButton.SetAction(Guard([this, succ] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_ALERT);
        if (toggle.IsOn()) Utility::PlayerPrefs::SetInt(Constants::SETTING::PREFS::SUMMER_EVENT_ANNOUNCE_POPUP_VIEW, 1);
        succ();
        Destroy();
    }));
    return *this;
}

}  // namespace Nimbra::Event::Popup

NIMBRA_COMPONENT(Nimbra::Event::Popup::AnnouncePopup)
