/*
 * Repairs e-mail records whose reply times or end state do not fit the running game. PatchEmails
 * queues a single pass on the main thread; FixEmails visits the records and stores them once if
 * anything changed. FixBrokenEmail picks the repair for a record: closing it, drawing missing
 * times, moving the whole box, or shifting its own times and lifting its time-out.
 */
#include "guests/email_box/data_arbitrator.h"

#include <utility>

#include "foundation/threading/main_thread.h"
#include "platform/log.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::EmailBox {
namespace {

using Cloud::Manager;
using Cloud::Save::Email;
using Cloud::SubManager::EmailSystem;
using Platform::DateTime;
using Platform::TimeSpan;

constexpr int kToleratedDaysAfterEnd = 2;
constexpr int kFirstDayOfFreshTimes = 3;
constexpr int kBackdatedDays = 2;
constexpr int kDaysUntilRevival = 3;

void MoveReplyTimes(Email& email, TimeSpan offset) {
    for (auto* time : {&email.FirstResponse, &email.SecondResponse, &email.ThirdResponse}) {
        // Unset times are skipped, and the others keep their distances from each other.
        if (*time) **time += offset;
    }
}

/// Moves the whole box back when this record's last reply lies well beyond the end of the game.
bool MoveBoxIntoTheGame(const Email& email) {
    const DateTime end = EmailSystem::UtcGameEndDate();
    // The caller has checked that ThirdResponse is set. A last reply exactly 2 days after the end
    // is tolerated; one 5 days after it moves the box back by 5 days, onto the end itself.
    if (*email.ThirdResponse <= end.AddDays(kToleratedDaysAfterEnd)) return false;
    Manager::Player->ModifyResponseTimesAndRescheduleEmails(-(*email.ThirdResponse - end).Days());
    return true;
}

void ClearTimeout(Email& email) {
    email.TimeoutAt = Cloud::Save::NullableText();
    // Finished has to be cleared along with the time-out, or the exchange would stay closed.
    email.Finished = false;
    email.HasTimeout = false;
}

}  // namespace

void DataArbitrator::PatchEmails() {
    // The flag is set when the pass is queued, not when it runs, so repeated calls in between add
    // no second pass.
    if (!std::exchange(WasPatchInvoked, true)) Threading::MainThread::EnqueueAction(FixEmails);
}

void DataArbitrator::FixEmails() {
    if (!Manager::Player) return;
    bool changed = false;
    // The |= operator does not short-circuit, so the remaining records are still repaired after a
    // first change.
    for (const auto& email : Manager::GetGuestEmailsAt(0)) changed |= FixBrokenEmail(*email);
    if (changed) Manager::Player->Store({Storage::Persistent::SaveFile::Emails});
}

bool DataArbitrator::FixBrokenEmail(Email& email) {
    if (email.IsImproperlyFinished()) {
        email.Finished = true;
        return true;
    }
    bool boxMoved = false;
    // Failures are caught per record, so one that throws does not keep the others from being
    // repaired.
    try {
        if (!email.FirstResponse || !email.ThirdResponse) return EmailSystem::DrawResponseTimes(email);

        const DateTime firstReply = *email.FirstResponse;
        const DateTime localStart = Manager::GetGameLocalStartTime();
        boxMoved = MoveBoxIntoTheGame(email);
        if (firstReply < localStart) {
            ApplyEmailCatchup(email, localStart, firstReply);
        } else if (email.HasTimeout) {
            OffsetTimeout(email);
        } else {
            return boxMoved;
        }
        ClearTimeout(email);
        return true;
    } catch (const std::exception& fault) {
        Platform::Log::Warning("The e-mail of guest {} cannot be repaired: {}", email.Index, fault.what());
        // A move of the box made before the failure still has to be reported, or it would not be
        // stored.
        return boxMoved;
    }
}

void DataArbitrator::ApplyEmailCatchup(Email& email, DateTime localStart, DateTime firstReply) {
    if (Manager::Player->GetThisDay() < kFirstDayOfFreshTimes) {
        // Early in the game the first reply is shifted onto the local start: if it lay 4 hours
        // before, all set times move 4 hours later.
        MoveReplyTimes(email, localStart - firstReply);
    } else if (EmailSystem::DrawResponseTimes(email)) {
        // Newly drawn times are put 2 days back; if the draw fails, no shift is applied.
        MoveReplyTimes(email, -TimeSpan::FromDays(kBackdatedDays));
    }
}

void DataArbitrator::OffsetTimeout(Email& email) {
    const DateTime nextReply = email.GetResponseDate(email.GetAnswerCount() + 1);
    const int days = (TimeZone::Tracker::GetUtcGameTime() - nextReply).Days();
    // A next reply 4 days overdue moves all times by 4 days. At 2 days overdue they stay, and the
    // caller merely lifts the time-out.
    if (days >= kDaysUntilRevival) MoveReplyTimes(email, TimeSpan::FromDays(days));
}

}  // namespace Nimbra::EmailBox
