#pragma once

#include <string>

#include "interface/ui/content_popup_type.h"
#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// Points the player to a story that has become reachable, at most once a run.
class ContentNoticePopup : public Platform::Component {
public:
    using eContetPopupType = Popup::eContetPopupType;

    static bool NeedShowNotice(eContetPopupType popupType);
    /// The stored setting that is 1 once the player has switched the notice off.
    static std::string GetSaveKey(eContetPopupType popupType);
    /// `closeCallback` does not run when the player follows the notice to its story.
    void Setup(eContetPopupType popupType, Platform::Action closeCallback);

private:
    void SetButtonAction(const Platform::Action& callback);

    Platform::Label Message{this, "Message"};
    Platform::Toggle ToggleButton{this, "ToggleButton"};
    Platform::Button ConfirmButton{this, "ConfirmButton"};
    Platform::Button MoveContetnButton{this, "MoveContetnButton"};
    Platform::Image Banner{this, "Banner"};
};

}  // namespace Nimbra::UI::Popup
