#pragma once

#include "interface/control/audio.h"

namespace Nimbra {

/// An action that plays the effect first.
inline Platform::Action WithSound(const char* effect, Platform::Action then = {}) {
    return [effect, then] {
        Control::Audio::StartSfx(effect);
        then();
    };
}

}  // namespace Nimbra
