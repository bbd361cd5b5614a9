/*
 * Awake reads the settings and Start runs Cycle, which shows each sprite for `Interval` seconds,
 * over and over. StartEffect and SetDefaultSprite stop the running routines first, so that no
 * older cycle overwrites the picture they set.
 */
#include "interface/effects/chips_controller.h"

#include "interface/sprite_control/sprite_set.h"

namespace Nimbra {

void ChipsController::Awake() {
    if (!image_component) image_component = Self().As<Platform::Image>();
    default_sprite = Platform::Resources::LoadSprite(Field("defaultSprite").AsText());
    sprite = SpriteControl::LoadList(Field("sprites").AsText());
    Interval = Field("interval").AsFloat();
    FixTargetPos = {Field("fixX").AsFloat(), Field("fixY").AsFloat()};
}

void ChipsController::LateUpdate() {
    // A zero offset means that the parent is not held.
    if (FixTargetPos != Platform::Vector2()) Self().Parent().SetOffset(FixTargetPos);
}

void ChipsController::StartEffect() {
    StopAllRoutines();
    // With an empty list Cycle would loop without reaching a wait.
    if (!sprite.empty()) StartRoutine(Cycle());
}

void ChipsController::SetDefaultSprite() {
    StopAllRoutines();
    image_component.SetSprite(default_sprite);
    chip.Hide();
}

Platform::Routine ChipsController::Cycle() {
    do {
        for (const auto& picture : sprite) {
            image_component.SetSprite(picture);
            co_await Platform::Seconds(Interval);
        }
    } while (IsEnabled());
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::ChipsController)
