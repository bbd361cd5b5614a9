/*
 * Offers two answers and passes on the chosen one. PrepareButtonAnswers binds texts and actions to
 * the two choices and shuffles their places; ShowObject then makes the window visible. A click
 * hides the window, hands the answer to the e-mail system and finally informs the caller.
 */
#include "guests/email_box/component/email_reply_window.h"

#include "foundation/probability.h"
#include "guests/email_box/component/reply_choice.h"
#include "guests/guest_email/control.h"
#include "progress/cloud/sub_manager/email_system.h"

namespace Nimbra::EmailBox::Component {

void EmailReplyWindow::Awake() {
    // Cancelling only hides the window: no answer is recorded and the callback is not run.
    cancelButton.SetAction([window = Self()] { window.Hide(); });
}

EmailReplyWindow& EmailReplyWindow::PrepareButtonAnswers(const EmailPtr& email,
                                                         const Platform::Callback<const EmailPtr&>& answered) {
    const auto answering = [&](bool good) {
        // The inner lambda copies what it needs because it runs after this function has returned;
        // only the outer one may capture by reference.
        return [window = Self(), email, answered, good] {
            window.Hide();
            Cloud::SubManager::EmailSystem::DetermineEmailResponse(email, good);
            // Must follow DetermineEmailResponse, since the callback redraws the conversation from
            // the record.
            answered(email);
        };
    };
    const auto answers = GuestEmail::Control::GetPossibleUserAnswers(*email);
    // Both texts are missing once three answers exist, and the labels then become empty.
    replyChoice1->SetButtonText(answers.Good.value_or("")).SetButtonAction(answering(true));
    replyChoice2->SetButtonText(answers.Bad.value_or("")).SetButtonAction(answering(false));
    RandomlyDisplayChoices({{"good", replyChoice1.Item()}, {"bad", replyChoice2.Item()}});
    return *this;
}

EmailReplyWindow& EmailReplyWindow::ShowObject() {
    Self().Show();
    return *this;
}

void EmailReplyWindow::RandomlyDisplayChoices(const Platform::OrderedMap<std::string, Platform::Object>& choices) {
    // Moving each choice to the end in turn leaves them in shuffled order: for bad, then good, the
    // bad one ends up first.
    for (const auto& [kind, choice] : Probability::ShuffleDictionary(choices)) choice.SetAsLastSibling();
}

}  // namespace Nimbra::EmailBox::Component

NIMBRA_COMPONENT(Nimbra::EmailBox::Component::EmailReplyWindow)
