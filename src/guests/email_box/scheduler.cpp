/*
 * Draws random times for guest replies. CreateResponseList takes the current UTC game time, asks
 * EndOfWindow for a limit and turns the seconds drawn by GenerateSequentialDates into dates.
 * GenerateNewResponseDate is independent of that path and draws a single time in minutes from now.
 */
#include "guests/email_box/scheduler.h"

#include <algorithm>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/probability.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::EmailBox {

namespace {

using Cloud::Manager;
using Platform::DateTime;
using TimeZone::Tracker;

constexpr std::int64_t kShortestWindow = 3600;
constexpr std::int64_t kSmallestGap = 1800;
constexpr int kAttempts = 500;

/// The opening of the reference room, or a day from now when that leaves too little time.
DateTime EndOfWindow(DateTime now) {
    if (const auto room = Manager::Player ? ChatroomList::ListResolver::GetLastDayChatrooom() : nullptr) {
        const DateTime limit = room->ConvertStartTimeToLocalDateTime(Manager::GetGameLocalStartTime()) -
                               Manager::Player->User->GetTimeZone();
        // The limit must leave more than an hour. The fallback of one day always does, so the
        // window made here is never too short for the draw.
        if ((limit - now).TotalSeconds() > kShortestWindow) return limit;
    }
    return now.AddDays(1);
}

}  // namespace

std::vector<DateTime> Scheduler::CreateResponseList() {
    const DateTime now = Tracker::GetUtcGameTime();
    std::vector<DateTime> times;
    for (const auto seconds : GenerateSequentialDates(now.ToUnixSeconds(), EndOfWindow(now).ToUnixSeconds())) {
        times.push_back(DateTime::FromUnixSeconds(seconds));
    }
    return times;
}

std::vector<std::int64_t> Scheduler::GenerateSequentialDates(std::int64_t start, std::int64_t end) {
    // Three times with two gaps of more than 1800 seconds cannot fit into 3600 seconds or less, so
    // no draw is tried.
    if (end - start <= kShortestWindow) return {};
    std::vector<std::int64_t> times(3);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::ranges::generate(times, [=] { return Probability::NextLong(start, end); });
        std::ranges::sort(times);
        // Sorting first makes the differences non-negative. Offsets of 1000, 2800 and 9000 fail
        // because the first gap is exactly 1800; all three are then drawn again.
        if (times[1] - times[0] > kSmallestGap && times[2] - times[1] > kSmallestGap) return times;
    }
    // Even a long enough window can fail by chance, above all a narrow one, so callers must be
    // ready for an empty list.
    return {};
}

DateTime Scheduler::GenerateNewResponseDate() {
    namespace RESCHEDULE = Constants::EMAIL_BOX::RESCHEDULE;
    return Tracker::GetUtcGameTime().AddMinutes(Probability::Next(RESCHEDULE::MIN, RESCHEDULE::MAX));
}

}  // namespace Nimbra::EmailBox
