/*
 * Fades an image in, runs a change behind it and fades it out again, in about 1.6 seconds.
 */
#include "extras/panel_fade.h"

namespace Nimbra {

// The parameters are taken by value, as the routine goes on after its caller's arguments are gone.
Platform::Routine FadeThroughBlack(Platform::Object fadeImage, Platform::Action change) {
    using Platform::Seconds;
    using Platform::Tween;
    constexpr float kFadeSeconds = 0.7f;
    constexpr float kDarkSeconds = 0.2f;

    // Ends a fade still running on this image, which would otherwise work against the new one.
    Tween::KillAll(fadeImage);
    fadeImage.Show();
    Tween::Fade(fadeImage, 1, kFadeSeconds);
    // Fade does not wait by itself, so this pause of equal length keeps the change until the
    // screen is dark.
    co_await Seconds(kFadeSeconds);
    change();
    co_await Seconds(kDarkSeconds);
    Tween::Fade(fadeImage, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    fadeImage.Hide();
}

}  // namespace Nimbra
