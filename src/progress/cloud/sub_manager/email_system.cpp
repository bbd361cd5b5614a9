/*
 * Schedules a guest's replies to an e-mail and moves the e-mail on with each answer. An invitation
 * unlocks guests and their e-mails, then draws reply times where none exist yet. An answer counts
 * only on an e-mail with such times: it is recorded first, and then either ends the e-mail for
 * lateness or schedules a notice for the guest's reply.
 */
#include "progress/cloud/sub_manager/email_system.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/game_play.h"
#include "guests/email_box/scheduler.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "web_service/native/push/control.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::SubManager {

namespace {

using Control::GamePlay;
using DataModel::NXDataTable;
using Platform::Action;
using Platform::DateTime;
using TimeZone::RealTime;
using TimeZone::Tracker;
using Notifications = Native::PushNotificationManager;

constexpr int kExchanges = 3;
constexpr int kGameLengthInDays = 10;

}  // namespace

// Times are drawn last because the lookup searches the e-mails of Manager::Player, where the new
// ones must already be. The player passed in is therefore expected to be that same object.
int EmailSystem::InviteGuests(Client::Player& player, const std::vector<int>& guests) {
    player.UnlockLifeTimeGuestsByIds(guests);
    const int newEmails = player.UnlockEmailsByGuestIds(guests);
    CreateNewEmailResponseTimes(guests);
    return newEmails;
}

void EmailSystem::CreateNewEmailResponseTimes(const std::vector<int>& guests) {
    if (!Manager::Player) return;
    const auto& emails = Manager::Player->Emails;
    for (const int guest : guests) {
        const auto email = std::ranges::find(emails, guest, [](const EmailPtr& held) { return held->Index; });
        // An e-mail that already has times keeps them, so inviting a guest again does not move the
        // replies. Guests without an e-mail are skipped.
        if (email != emails.end() && !(*email)->HasScheduledResponses()) DrawResponseTimes(**email);
    }
}

bool EmailSystem::DrawResponseTimes(Save::Email& email) {
    const auto times = EmailBox::Scheduler::CreateResponseList();
    // With fewer than three times nothing is written, so an e-mail never gets a partial schedule
    // from here.
    if (std::ssize(times) < kExchanges) return false;
    // Replies are numbered from 1 and the list from 0: reply 3 takes times[2].
    for (int reply = 1; reply <= kExchanges; ++reply) email.UpdateResponseByCount(times[reply - 1], reply);
    return true;
}

void EmailSystem::DetermineEmailResponse(const EmailPtr& email, bool valid) {
    if (!Manager::Player || !email->HasScheduledResponses()) return;
    AppendUserAnswer(email, valid);

    const DateTime now = Tracker::GetUtcGameTime();
    const DateTime due = email->GetResponseDate();
    // Lateness ends the e-mail only while fewer than three answers are in; the final answer is
    // accepted however late it is.
    if (now > due.AddHours(Constants::EMAIL_BOX::LATE_BUFFER) && email->GetAnswerCount() < kExchanges) {
        TimeoutEmailResponse(email);
    } else {
        // An overdue reply must get its new date before the notice is scheduled, because the
        // notice reads the response date again.
        if (now > due) email->DelayRemainingResponses(EmailBox::Scheduler::GenerateNewResponseDate());
        Notifications::ScheduleEmailNotice(GetNameFromIndex(email->Index), email->GetResponseDate(), email->Index,
                                           email->GetAnswerCount());
    }
    Manager::Player->EmailIsDirty = true;
    Native::Push::Control::Save();
}

void EmailSystem::AppendUserAnswer(const EmailPtr& email, bool valid) {
    email->New = true;
    email->UserAnswered = true;
    email->LastRepliedAt = Tracker::GetUtcGameTimeString();
    email->AppendValidAnswer(valid);
}

std::string EmailSystem::GetNameFromIndex(int guestIndex) { return NXDataTable::GetGuestName(guestIndex); }

void EmailSystem::TimeoutEmailResponse(const EmailPtr& email) {
    email->TimeoutAt =
        RealTime::ParseDateToString(Tracker::GetUtcGameTime().AddMinutes(Constants::EMAIL_BOX::TIMEOUT_DELAY));
    email->HasTimeout = true;
    email->Finished = true;
    // Takes back the New flag that AppendUserAnswer has just set.
    email->New = false;
}

void EmailSystem::MarkAsRead(const EmailPtr& email) {
    if (GamePlay::InTestingMode || !email->IsUnread()) return;
    email->New = false;
    // A finished e-mail keeps its answered flag after reading.
    if (!email->Finished) email->UserAnswered = false;
}

void EmailSystem::UpdateResponseTimeIfNeeded(const EmailPtr& email) {
    // Answers count from 1 and reply dates from 0: two answers check date 1, while none and one
    // both check date 0.
    if (email->IsDelayed && email->IsResponseDateReached(std::clamp(email->GetAnswerCount() - 1, 0, kExchanges)))
        email->IsDelayed = false;
}

DateTime EmailSystem::UtcGameEndDate() {
    return Tracker::ConvertLocalToUtcTime(Manager::GetGameLocalStartTime()).AddDays(kGameLengthInDays);
}

Platform::Routine EmailSystem::WaitOneSecond(Action callback) {
    // The callback is held by value, so it survives the suspension even if the caller's own copy
    // is gone.
    co_await Platform::Seconds(1);
    callback();
}

}  // namespace Nimbra::Cloud::SubManager
