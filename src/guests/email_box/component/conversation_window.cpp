/*
 * Shows one guest's correspondence and lets the player answer it. ShowForGuest marks the record as
 * read, fills the labels and arms the reply button; that button opens the reply window, whose
 * callback returns through ShowAsAnswered to redraw the same record. Changes made while showing a
 * record are flagged in the shared player's EmailIsDirty. The letters must be built before answers
 * are offered, because the answer texts come from the guest content which that build selects.
 */
#include "guests/email_box/component/conversation_window.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "guests/email_box/component/email_reply_window.h"
#include "guests/guest_email/control.h"
#include "interface/control/audio.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::EmailBox::Component {
namespace {

namespace Text = Platform::Text;
namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;

void MarkAsRead(const EmailPtr& email) {
    const bool wasNew = email->New;
    Cloud::SubManager::EmailSystem::MarkAsRead(email);
    // Raised only when the call above really changed New, so opening a record whose flag stays the
    // same adds no reason to save.
    if (email->New != wasNew) Manager::Player->EmailIsDirty = true;
}

void RecordAsMet(const std::string& guestName) {
    auto& player = *Manager::Player;
    player.SaveLifeTimeGuest(guestName, false, false, player.Guard([&player] { player.SaveIfGuestDirty(); }));
}

void LogAnswers(const Cloud::Save::Email& email) {
    std::string answers;
    int position = 0;
    // Positions count from 0 here, while the letter keys in GuestEmail::Control number the answers
    // from 1.
    for (const bool good : email.ValidAnswers) answers += Text::Format(">index : {0} / answer : {1}", position++, good);
    Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::SELECT_EMAIL,
                               Text::Format("Guest Name : {0} / Index : {1} / Answers : {2}",
                                            Config::Arbiter::GetGuestNameByIndex(email.Index), email.Index, answers));
}

}  // namespace

void ConversationWindow::Awake() {
    closeButton.SetAction(Guard([this] {
        Control::Audio::StartSfx(SFX::DIGI_CHAR);
        Self().Hide();
        Closed();
    }));
}

ConversationWindow& ConversationWindow::ShowForGuest(const EmailPtr& email, const std::string& guestName,
                                                     const Platform::Sprite& thumbnail) {
    MarkAsRead(email);
    fromText.SetText(Text::Format(Localization::Translation::Get("emailbox.from"), guestName));
    npcThumbnailImage.SetSprite(thumbnail);
    RecordAsMet(guestName);
    ShowLetters(email);
    // Evaluated after ShowLetters, which may store a rating in the record.
    replyButton.SetActive(!email->IsFinished() && email->IsResponseDateReached());
    // The shared pointer is captured by value, so the record stays alive as long as the button
    // keeps this action.
    replyButton.SetAction(Guard([this, email] { OfferAnswers(email); }));
    Self().Show();
    return *this;
}

void ConversationWindow::ShowLetters(const EmailPtr& email) {
    const auto dateAndTime = Text::Split(email->GetNiceLastReplyTime(), '#');
    lastResponseDateText.SetText(dateAndTime.front());
    // The text is split as "date#time"; if there is only one piece, both labels show it.
    lastResponseTimeText.SetText(dateAndTime.back());
    contentText.SetText(GuestEmail::Control::BuildContentHistory(*email));
    // Each build resets FoundNewRating, so it has to be read before another conversation is built.
    if (GuestEmail::Control::FoundNewRating) Manager::Player->EmailIsDirty = true;
    Self().Set("finished", email->Finished);
    ResetTextScrollRect();
}

void ConversationWindow::OfferAnswers(const EmailPtr& email) {
    emailReplyWindow->PrepareButtonAnswers(email, Guard([this](const EmailPtr& answered) { ShowAsAnswered(answered); }))
        .ShowObject();
    Control::Audio::StartSfx(SFX::DIGI_CHIME_ECHO);
}

// Runs after the reply window has called DetermineEmailResponse, so the log and the letters use
// the record as that call left it. The reply button then stays hidden until ShowForGuest decides
// again.
void ConversationWindow::ShowAsAnswered(const EmailPtr& email) {
    LogAnswers(*email);
    ShowLetters(email);
    replyButton.Hide();
}

void ConversationWindow::ResetTextScrollRect() {
    // Leftover scrolling momentum could otherwise carry the view away from the top again.
    scrollRect.StopMovement();
    scrollRect.SetVerticalPosition(1);
}

}  // namespace Nimbra::EmailBox::Component

NIMBRA_COMPONENT(Nimbra::EmailBox::Component::ConversationWindow)
