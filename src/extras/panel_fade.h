#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Darkens the screen with `fadeImage`, runs `change` behind it and lets the screen show again.
Platform::Routine FadeThroughBlack(Platform::Object fadeImage, Platform::Action change);

}  // namespace Nimbra
