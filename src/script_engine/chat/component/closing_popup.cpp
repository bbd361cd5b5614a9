/*
 * Gives the exit button a sound through SetAction, then adds the caller's own action through
 * OnClick.
 */
#include "script_engine/chat/component/closing_popup.h"

#include "foundation/config/audio_constants.h"
#include "interface/control/audio.h"

namespace Nimbra::Chat::Component {

void ClosingPopup::SetExitAction(Platform::Action action) {
    exitButton.SetAction([] { Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_OK_SHORT); });
    exitButton.OnClick(std::move(action));
}

}  // namespace Nimbra::Chat::Component
