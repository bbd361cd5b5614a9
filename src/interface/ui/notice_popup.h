#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// A notice that the player can switch off. Whoever shows it checks the stored setting "<key>_<user id>" first.
class NoticePopup : public Platform::Component {
public:
    NoticePopup& SetNoticeText(const std::string& text);
    NoticePopup& SetButtonAction(const std::string& key, Platform::Action success);

private:
    Platform::Label _noticeText{this, "noticeText"};
    Platform::Toggle _checkToggle{this, "checkToggle"};
    Platform::Button _confirmButton{this, "confirmButton"};
};

}  // namespace Nimbra::UI::Popup
