/*
 * Plays a splash at the pointer when it is pressed, one at a time.
 */
#include "interface/effects/touch_fx.h"

#include "foundation/config/constants.h"
#include "platform/engine/input.h"
#include "platform/stored_settings.h"

namespace Nimbra {

void TouchFX::Update() {
    namespace SETTING = Constants::SETTING;
    // Only a touch, which wakes the game, brings work.
    Rest();
    // A press during a running splash is dropped, not queued.
    if (!Platform::Input::PointerPressed() || m_Particle.Get("playing").AsBool()) return;
    // While the player has stored no choice, the default decides.
    if (Platform::StoredSettings::GetInt(SETTING::PREFS::FX::TOUCHFX, SETTING::DEFAULT::FX::TOUCHFX) == 0) return;
    m_Particle.MoveCenterTo(Platform::Input::PointerPosition());
    m_Particle.Play();
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::TouchFX)
