/*
 * Declares the window in which the player picks an answer. PrepareButtonAnswers must run before
 * ShowObject, or the choices keep their earlier texts and actions.
 */
#pragma once

#include "guests/email_box/email_fwd.h"
#include "platform/engine.h"
#include "platform/ordered_map.h"

namespace Nimbra::EmailBox::Component {

class ReplyChoice;

/// Offers the good and the bad answer, in random order.
class EmailReplyWindow : public Platform::Component {
public:
    void Awake() override;

    // The callback receives the same record after the answer has been processed; cancelling never
    // calls it.
    EmailReplyWindow& PrepareButtonAnswers(const EmailPtr& email, const Platform::Callback<const EmailPtr&>& answered);
    EmailReplyWindow& ShowObject();
    static void RandomlyDisplayChoices(const Platform::OrderedMap<std::string, Platform::Object>& choices);

private:
    // Bound to the good answer each time; only its place among the siblings is random, so the
    // mapping to the record does not depend on the shuffle.
    Platform::Link<ReplyChoice> replyChoice1{this, "replyChoice1"};
    Platform::Link<ReplyChoice> replyChoice2{this, "replyChoice2"};
    Platform::Button cancelButton{this, "cancelButton"};
};

}  // namespace Nimbra::EmailBox::Component
