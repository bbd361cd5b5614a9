/*
 * Declares the window that shows a guest's letters and leads to the reply window. ShowForGuest is
 * the entry point, and ShowAsAnswered refreshes the same view once an answer has been given.
 */
#pragma once

#include "guests/email_box/email_fwd.h"
#include "platform/engine.h"

namespace Nimbra::EmailBox::Component {

class EmailReplyWindow;

/// The whole exchange with one guest, and the way to answer.
class ConversationWindow : public Platform::Component {
public:
    void Awake() override;

    // Dereferences the record at once, so it must not be null. Returns the window itself for
    // chaining.
    ConversationWindow& ShowForGuest(const EmailPtr& email, const std::string& guestName,
                                     const Platform::Sprite& thumbnail);
    void ShowAsAnswered(const EmailPtr& email);
    /// Back to the newest letter, which is at the top.
    void ResetTextScrollRect();

    // Called by the close button after the window has been hidden, so the owner can react to a
    // window that is already gone.
    Platform::Action Closed;

private:
    void ShowLetters(const EmailPtr& email);
    void OfferAnswers(const EmailPtr& email);

    Platform::Link<EmailReplyWindow> emailReplyWindow{this, "emailReplyWindow"};
    Platform::ScrollView scrollRect{this, "scrollRect"};
    Platform::Image npcThumbnailImage{this, "npcThumbnailImage"};
    Platform::Label lastResponseDateText{this, "lastResponseDateText"};
    Platform::Label lastResponseTimeText{this, "lastResponseTimeText"};
    Platform::Label contentText{this, "contentText"};
    Platform::Label fromText{this, "fromText"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Button replyButton{this, "replyButton"};
};

}  // namespace Nimbra::EmailBox::Component
