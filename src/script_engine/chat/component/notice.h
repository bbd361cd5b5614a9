#pragma once

#include "script_engine/chat/component/base_component.h"

namespace Nimbra::Chat::Component {

/// A line from the chatroom itself, such as who has entered.
class Notice : public BaseComponent {
public:
    /// Rich text.
    void SetText(std::string_view text);

private:
    Platform::Label noticeText{this, "noticeText"};
};

}  // namespace Nimbra::Chat::Component
