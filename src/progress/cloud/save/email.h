/*
 * Declares the record of one guest's e-mail exchange, with small queries built on the answer count
 * and the three reply times.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

/// The e-mail exchange with one party guest. Times are UTC game times.
class Email {
public:
    int Index = 0;  ///< The guest's index.
    // One entry per answer, in the order given; the size is the answer count that selects the
    // reply time.
    Nullable<std::vector<bool>> ValidAnswers;
    NullableText LastRepliedAt;
    bool New = false;
    bool UserAnswered = false;
    int Rating = 0;
    bool Finished = false;
    NullableText TimeoutAt;
    // While this is set, IsResponseDateReached is false, so the e-mail is neither unread nor due
    // for a rating.
    bool HasTimeout = false;
    bool IsDelayed = false;
    std::optional<Platform::DateTime> FirstResponse;
    std::optional<Platform::DateTime> SecondResponse;
    std::optional<Platform::DateTime> ThirdResponse;
    // Empty until BuildGoodRatedEmails draws the outcome; a value means the draw is settled.
    std::optional<bool> CanGoToParty;

    static std::shared_ptr<Email> MakeFor(int guestIndex);

    int GetAnswerCount() const { return static_cast<int>(ValidAnswers.size()); }
    void AppendValidAnswer(bool valid) { ValidAnswers.push_back(valid); }
    std::deque<bool> GetAnswerQueue() const { return {ValidAnswers.begin(), ValidAnswers.end()}; }

    /// The reply to that many answers (default: those given so far); 2000-01-01 when there is none.
    Platform::DateTime GetResponseDate(std::optional<int> answerCount = std::nullopt) const;
    void UpdateResponseByCount(Platform::DateTime date, int answerCount);
    bool HasScheduledResponses() const { return FirstResponse && SecondResponse && ThirdResponse; }
    bool IsResponseDateReached(std::optional<int> answerCount = std::nullopt) const;
    void DelayRemainingResponses(Platform::DateTime delayDate);

    // A new e-mail has no answers, so its date counts as reached and it shows as unread at once.
    bool IsUnread() const { return New && IsResponseDateReached(); }
    bool IsTimeoutPassed() const;
    bool IsFinished() const;
    bool NeedsRating() const;
    void SaveRating(int rating);
    // SaveRating sets both fields together, so a rating without Finished did not come from a
    // completed call.
    bool IsImproperlyFinished() const { return !Finished && Rating != 0; }
    std::string GetNiceLastReplyTime() const;
    std::string ToString() const;

    static constexpr char StoredName[] = "Nimbra.Cloud.Save.Email";
    void Describe(Platform::Nrbf::Fields& fields);
};

}  // namespace Nimbra::Cloud::Save
