#pragma once

#include <string>

#include "platform/engine/object.h"

namespace Nimbra::Animate {

/// The short full-screen effects that a script asks for. All but the fades remove themselves.
class Control {
public:
    /// A heart in the colour of the route's character, rising or breaking.
    static void ShowHeartPlus(bool positive = true, const std::string& route = {});
    static void ShowSpeechless();
    static void ShowLightning();
    static void ShowHeart();
    static void ShowAnnoyed();
    static void ShowFlash();
    static void ShowSnow(bool show);
    /// Each fade replaces the other; repeating one does nothing.
    static void FadeOut();
    static void FadeIn();
    static void ShowParticle(int particleIndex, int spriteIndex);

    static Platform::Object GetSafeParent();
    /// A `speed` of 0 keeps the effect's own.
    static Platform::Object SpawnChild(const std::string& name, float speed);

private:
    static inline Platform::Object parentCanvas;
    static inline Platform::Object lastFadeOut;
    static inline Platform::Object lastFadeIn;
};

}  // namespace Nimbra::Animate
