#pragma once

#include "script_engine/chat/component/base_component.h"

namespace Nimbra::UI::TextMessage {

/// Separates the days of a thread.
class DottedLine : public Chat::Component::BaseComponent {
public:
    /// Takes the last place in the list. Without a text it is a bare line.
    void Initalize(const std::string& text);

private:
    Platform::Object StartLine{this, "StartLine"};
    Platform::Object EndLine{this, "EndLine"};
    Platform::Label MsgSendTime{this, "MsgSendTime"};
};

}  // namespace Nimbra::UI::TextMessage
