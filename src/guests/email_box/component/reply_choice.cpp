/*
 * Gives an answer button its text and its action.
 */
#include "guests/email_box/component/reply_choice.h"

#include "platform/text.h"
#include "script_engine/chat/command/fiddler/basic.h"

namespace Nimbra::EmailBox::Component {

ReplyChoice& ReplyChoice::SetButtonAction(Platform::Action action) {
    button.SetAction(std::move(action));
    return *this;
}

ReplyChoice& ReplyChoice::SetButtonText(const std::string& text) {
    // The name goes in first, so line breaks within it are dropped too. Nothing replaces a break:
    // "Yes\nplease" becomes "Yesplease".
    buttonText.SetText(Platform::Text::Replace(Chat::Command::Fiddler::Basic::InsertUsername(text), "\n", ""));
    return *this;
}

}  // namespace Nimbra::EmailBox::Component

NIMBRA_COMPONENT(Nimbra::EmailBox::Component::ReplyChoice)
