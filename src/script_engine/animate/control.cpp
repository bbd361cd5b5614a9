/*
 * Spawns animated effects under one canvas and keeps track of the two fades. The effects pass
 * through `SpawnChild`, which takes the canvas from `GetSafeParent`; snow is the exception and
 * goes to the visual-novel engine. The canvas and the fades are kept in static handles, shared by
 * all callers, and a handle that tests false means "look up" or "spawn".
 */
#include "script_engine/animate/control.h"

#include "foundation/probability.h"
#include "game_flow/control/npc_meta.h"
#include "interface/control/user_interface.h"
#include "platform/engine.h"
#include "script_engine/visual_novel/engine.h"

namespace Nimbra::Animate {
namespace {

constexpr float kInlineSpeed = 2;
constexpr int kParticleKinds = 6;
constexpr int kParticleSprites = 4;

Platform::Image PictureOf(const Platform::Object& effect) { return effect.Child("picture").As<Platform::Image>(); }

}  // namespace

void Control::ShowHeartPlus(bool positive, const std::string& route) {
    PictureOf(SpawnChild(positive ? "Plus" : "Minus", 0))
        .SetColor(Nimbra::Control::NPCMeta::ResolveColorByRoute(route));
}

void Control::ShowSpeechless() { SpawnChild("Speechless", kInlineSpeed); }

void Control::ShowLightning() { SpawnChild("Lightning", kInlineSpeed); }

void Control::ShowHeart() { SpawnChild("Heart", kInlineSpeed); }

void Control::ShowAnnoyed() { SpawnChild("Annoyed", kInlineSpeed); }

void Control::ShowFlash() { SpawnChild("Flash", 0); }

void Control::ShowSnow(bool show) {
    // Without a running visual-novel engine the request is dropped, not kept for later.
    if (VisualNovel::Engine::instance) VisualNovel::Engine::ShowSnow(show);
}

void Control::FadeOut() {
    // Emptying the handle matters as much as destroying the object: `FadeIn` spawns only when
    // `lastFadeIn` tests false, so a handle left behind could block the next fade in.
    std::exchange(lastFadeIn, {}).Destroy();
    if (!lastFadeOut) lastFadeOut = SpawnChild("FadeOut", 0);
}

void Control::FadeIn() {
    std::exchange(lastFadeOut, {}).Destroy();
    if (!lastFadeIn) lastFadeIn = SpawnChild("FadeIn", 0);
}

void Control::ShowParticle(int particleIndex, int spriteIndex) {
    // Both indices count from 1. A request outside the ranges spawns nothing, so no path is built
    // from a bad number.
    if (particleIndex < 1 || particleIndex > kParticleKinds || spriteIndex < 1 || spriteIndex > kParticleSprites)
        return;
    // The random speed makes equal particles drift apart: a draw of 75 plays at 0.75. Dividing by
    // a float keeps the fraction, and the result stays above 0, which `SpawnChild` would take as
    // "leave the speed alone".
    const auto effect =
        SpawnChild("Particle/Particle" + std::to_string(particleIndex), Probability::Next(50, 100) / 100.0f);
    PictureOf(effect).SetSprite(Platform::Resources::LoadSprite("Sprites/Particle/" + std::to_string(spriteIndex)));
}

Platform::Object Control::GetSafeParent() {
    if (!parentCanvas) parentCanvas = Nimbra::Control::UserInterface::GetHighestOrderCanvas();
    return parentCanvas;
}

Platform::Object Control::SpawnChild(const std::string& name, float speed) {
    const auto effect = Platform::Object::Instantiate("Animation/" + name, GetSafeParent()).As<Platform::Animator>();
    if (speed > 0) effect.SetSpeed(speed);
    return effect;
}

}  // namespace Nimbra::Animate
