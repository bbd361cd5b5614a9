#pragma once

#include "platform/engine.h"

namespace Nimbra::Dialogue {

/// The bands of code that sweep over the chat as a hack begins or ends.
class HackingAinm : public Platform::Component {
public:
    void OnEnable() override;
    /// Picks the code of a `Constants::PHONE_BG` type.
    void ChangeSprite(int type);

private:
    Platform::Routine StartAnim();
    /// Every band shows its own part of the one sheet.
    void SetImageComponents(const Platform::Sprite& sheet);

    Platform::Image HackingBackground{this, "hackerImage"};
    Platform::Image hakingCode{this, "HackerCode"};
};

}  // namespace Nimbra::Dialogue
