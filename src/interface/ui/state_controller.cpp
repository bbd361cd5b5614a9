/*
 * Fills in whatever looks were not set beforehand, then switches the picture and label on request.
 * Awake must run before the switching methods, since it finds the image and decides whether the
 * label takes part.
 */
#include "interface/ui/state_controller.h"

#include "interface/sprite_control/sprite_set.h"

namespace Nimbra::UI::Utility {

void StateController::Awake() {
    // Each value is read from the fields only if it is still empty, so one that was set earlier
    // wins.
    if (!ImageComponent) ImageComponent = Self().As<Platform::Image>();
    if (!EnableSprite) EnableSprite = Platform::Resources::LoadSprite(Field("enableSprite").AsText());
    if (!DisableSprite) DisableSprite = Platform::Resources::LoadSprite(Field("disableSprite").AsText());
    if (ChangeTargetSprites.empty())
        ChangeTargetSprites = SpriteControl::LoadList(Field("changeTargetSprites").AsText());
    if (EnableText.empty()) EnableText = Field("enableText").AsText();
    if (DisableText.empty()) DisableText = Field("disableText").AsText();
    // Must follow the two texts above. The answer is kept, so texts changed later do not alter it
    // by themselves.
    UseTextChange = IsUseTextChange();
}

bool StateController::ActiveState(bool state) {
    ImageComponent.SetSprite(state ? EnableSprite : DisableSprite);
    if (UseTextChange) Label.SetText(state ? EnableText : DisableText);
    return state;
}

void StateController::ChangeSprite(int index) {
    if (ChangeTargetSprites.empty()) return;
    ImageComponent.SetSprite(ChangeTargetSprites[index >= 0 && index < std::ssize(ChangeTargetSprites) ? index : 0]);
}

// One text alone is not enough, as switching to the other state would blank the label.
bool StateController::IsUseTextChange() const { return Label && !EnableText.empty() && !DisableText.empty(); }

}  // namespace Nimbra::UI::Utility

NIMBRA_COMPONENT(Nimbra::UI::Utility::StateController)
