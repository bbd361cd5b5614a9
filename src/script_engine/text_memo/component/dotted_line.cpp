/*
 * Fills a separator: empty text shows the end line, other text the start line, before resizing.
 */
#include "script_engine/text_memo/component/dotted_line.h"

namespace Nimbra::UI::TextMessage {

void DottedLine::Initalize(const std::string& text) {
    MsgSendTime.SetText(text);
    (text.empty() ? EndLine : StartLine).Show();
    ResizeContent();
}

}  // namespace Nimbra::UI::TextMessage

NIMBRA_COMPONENT(Nimbra::UI::TextMessage::DottedLine)
