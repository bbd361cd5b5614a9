#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace Nimbra::UI::Utility {

/// Switches a picture, and perhaps a label, between two looks or through a list. Its `Behaviour` may give the resource
/// paths `enableSprite`, `disableSprite` and `changeTargetSprites` (separated by commas), `enableText` and
/// `disableText`.
class StateController : public Platform::Component {
public:
    void Awake() override;
    /// Gives `state` back.
    virtual bool ActiveState(bool state);
    /// An index outside the list shows the first picture.
    virtual void ChangeSprite(int index);
    bool IsUseTextChange() const;

    /// The component's own item, unless there is one of this name.
    Platform::Image ImageComponent{this, "ImageComponent", Platform::Optional};
    Platform::Label Label{this, "Label", Platform::Optional};
    Platform::Sprite EnableSprite, DisableSprite;
    std::vector<Platform::Sprite> ChangeTargetSprites;
    std::string EnableText, DisableText;
    bool UseTextChange = false;
};

}  // namespace Nimbra::UI::Utility
