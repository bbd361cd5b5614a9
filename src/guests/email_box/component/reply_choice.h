#pragma once

#include "platform/engine.h"

namespace Nimbra::EmailBox::Component {

/// One of the two answers to a guest.
class ReplyChoice : public Platform::Component {
public:
    ReplyChoice& SetButtonAction(Platform::Action action);
    /// Fills in the player's name and drops the line breaks.
    ReplyChoice& SetButtonText(const std::string& text);

private:
    Platform::Button button{this, "button"};
    Platform::Label buttonText{this, "buttonText"};
};

}  // namespace Nimbra::EmailBox::Component
