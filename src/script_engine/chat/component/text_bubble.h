#pragma once

#include "script_engine/chat/component/speech_bubble.h"

namespace Nimbra::Chat::Component {

/// The bubble of a text message, which shows its time.
class TextBubble : public SpeechBubble {
public:
    TextBubble& SetTimeText(std::string_view text);
    void SetLayoutGroupBubbleWrap(int left, int right, int top, int bottom);
    void SetNpcTextayoutGroupBubbleWrap();
    void SetPlayerTextLayoutGroupBubbleWrap();

private:
    Platform::Label timeText{this, "timeText", Platform::Optional};
};

}  // namespace Nimbra::Chat::Component
