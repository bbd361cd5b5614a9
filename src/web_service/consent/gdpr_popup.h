#pragma once

#include "platform/engine.h"

namespace Nimbra::GDPR {

/// Asks for consent to the data-protection text.
class GDPRPopup : public Platform::Component {
public:
    void Start() override;
    /// Each button runs its action and closes the popup.
    void SetButton(Platform::Action okAction, Platform::Action cancelAction);

private:
    Platform::Label content{this, "content"};
    Platform::Button okButton{this, "okButton", Platform::Optional};
    Platform::Button cancelButton{this, "cancelButton", Platform::Optional};
};

}  // namespace Nimbra::GDPR
