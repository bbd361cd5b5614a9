/*
 * Keeps the state of one guest's e-mail exchange: which answers were valid, when each reply is due
 * and whether the exchange is over. The number of answers given so far selects the current reply
 * time, and most questions about progress are worked out from that time and the game clock.
 * Answers are appended from outside, and SaveRating closes the exchange.
 */
#include "progress/cloud/save/email.h"

#include <algorithm>
#include <array>

#include "foundation/probability.h"
#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/cloud/save/field_table.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;
using Platform::DateTime;
using TimeZone::RealTime;
using TimeZone::Tracker;

// The quoted names are those used in the save file, so renaming one cuts the field off from values
// already written.
constexpr std::tuple kFields{
    Field{"Index", &Email::Index},
    Field{"ValidAnswers", &Email::ValidAnswers},
    Field{"LastRepliedAt", &Email::LastRepliedAt},
    Field{"New", &Email::New},
    Field{"UserAnswered", &Email::UserAnswered},
    Field{"Rating", &Email::Rating},
    Field{"Finished", &Email::Finished},
    Field{"TimeoutAt", &Email::TimeoutAt},
    Field{"HasTimeout", &Email::HasTimeout},
    Field{"IsDelayed", &Email::IsDelayed},
    Field{"FirstResponse", &Email::FirstResponse},
    Field{"SecondResponse", &Email::SecondResponse},
    Field{"ThirdResponse", &Email::ThirdResponse},
    Field{"CanGoToParty", &Email::CanGoToParty},
};

// The order matters: the reply to answer n stands at n - 1, so two answers select SecondResponse.
// The length also sets the number of exchanges.
constexpr std::array kResponses{&Email::FirstResponse, &Email::SecondResponse, &Email::ThirdResponse};
constexpr int kExchanges = kResponses.size();

bool HasResponse(int answerCount) { return answerCount >= 1 && answerCount <= kExchanges; }

/// One to five and a half hours later, in steps of half an hour.
DateTime SomeHoursAfter(DateTime time) { return time.AddMinutes(30 * Probability::Next(2, 12)); }

bool HasInvalidAnswer(const Email& email) {
    return std::find(email.ValidAnswers.begin(), email.ValidAnswers.end(), false) != email.ValidAnswers.end();
}

}  // namespace

void Email::Describe(Platform::Nrbf::Fields& fields) { DescribeMembers(fields, *this, kFields); }

std::shared_ptr<Email> Email::MakeFor(int guestIndex) {
    auto email = std::make_shared<Email>();
    email->Index = guestIndex;
    // Makes the list set but empty. An unset list would be written to the save file as an absent
    // value.
    email->ValidAnswers.Ensure();
    email->LastRepliedAt = Tracker::GetUtcGameTimeString();
    email->New = true;
    return email;
}

DateTime Email::GetResponseDate(std::optional<int> answerCount) const {
    const DateTime longAgo(2000, 1, 1);
    const int count = answerCount.value_or(GetAnswerCount());
    return HasResponse(count) ? (this->*kResponses[count - 1]).value_or(longAgo) : longAgo;
}

void Email::UpdateResponseByCount(DateTime date, int answerCount) {
    // Counts outside 1 to 3 are ignored, which lets DelayRemainingResponses pass count + 2 without
    // checking it.
    if (HasResponse(answerCount)) this->*kResponses[answerCount - 1] = date;
}

bool Email::IsResponseDateReached(std::optional<int> answerCount) const {
    // With no answers yet, the date falls back to the year 2000 and counts as reached. A timeout
    // makes the result false whatever the date.
    return Tracker::GetUtcGameTime() > GetResponseDate(answerCount) && !HasTimeout;
}

void Email::DelayRemainingResponses(DateTime delayDate) {
    const int count = GetAnswerCount();
    UpdateResponseByCount(delayDate, count);
    IsDelayed = true;
    // Later replies move only if the delay has overtaken the next one; an unset next reply reads
    // as the year 2000 and so is overtaken too. With one answer, a delay to 12:00 and a second
    // reply due at 11:00, draws of 2 and 4 put the second at 13:00 and the third at 15:00.
    if (!HasResponse(count + 1) || delayDate <= GetResponseDate(count + 1)) return;

    const DateTime next = SomeHoursAfter(delayDate);
    UpdateResponseByCount(next, count + 1);
    UpdateResponseByCount(SomeHoursAfter(next), count + 2);
}

bool Email::IsTimeoutPassed() const {
    const DateTime now = Tracker::GetUtcGameTime();
    return now > RealTime::ParseStringToDate(TimeoutAt);
}

// One invalid answer ends the exchange, even before a rating has set Finished.
bool Email::IsFinished() const { return Finished || HasInvalidAnswer(*this); }

bool Email::NeedsRating() const {
    // A rating is due after an invalid answer or the third answer, but not until the reply to it
    // has come due. Finished keeps it from being given twice.
    return !Finished && (HasInvalidAnswer(*this) || GetAnswerCount() >= kExchanges) && IsResponseDateReached();
}

void Email::SaveRating(int rating) {
    Rating = rating;
    Finished = true;
}

std::string Email::GetNiceLastReplyTime() const {
    const DateTime local = Tracker::ConvertUtcToLocalTime(LastRepliedAt);
    const int hour = local.Hour();
    // Noon and the hour after it read "pm", as a reader expects; 12:30 as "am" would put a reply in the night.
    return Text::Format("[Date] {0:D2}/{1:D2}#[Time] {2:D2}:{3:D2} {4}", local.Month(), local.Day(),
                        hour > 12 ? hour - 12 : hour, local.Minute(), hour >= 12 ? "pm" : "am");
}

std::string Email::ToString() const {
    std::string answers;
    for (const bool valid : ValidAnswers) answers += Text::Format("{0}, ", valid);
    return Text::Format(
        "[Email: Index={0}, ValidAnswers={1}, LastRepliedAt={2}, New={3}, UserAnswered={4},Rating={5}, Finished={6}, "
        "TimeoutAt={7}, HasTimeout={8}, IsDelayed={9},FirstResponse={10}, SecondResponse={11}, ThirdResponse={12}]",
        Index, answers, LastRepliedAt, New, UserAnswered, Rating, Finished, TimeoutAt, HasTimeout, IsDelayed,
        FirstResponse, SecondResponse, ThirdResponse);
}

}  // namespace Nimbra::Cloud::Save
