/*
 * Starts a single fade to 0 when the component starts.
 */
#include "interface/effects/image_fade.h"

namespace Nimbra {

void ImageFade::Start() { Platform::Tween::Fade(Self(), 0, Field("duration").AsFloat()); }

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::ImageFade)
