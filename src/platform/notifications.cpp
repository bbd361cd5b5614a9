/*
 * Keeps channels, waiting notifications and delivered ids in tables that last as long as the
 * process and have no lock, so calls belong on one thread. Scheduling fills one table; Deliver
 * moves what has come due to another as a bare id, then tells the desktop shell, if one is
 * installed, and the listeners. Nothing fires between calls of Deliver.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "platform/clock.h"
#include "platform/shell.h"

namespace Nimbra::Platform {
namespace {

std::map<std::string, Notifications::Channel> channels;
std::map<int, Notifications::Notification> scheduled;
std::set<int> delivered;
std::vector<Callback<const Notifications::Notification&>> listeners;

}  // namespace

void Notifications::RegisterChannel(Channel channel) { channels[channel.id] = channel; }

bool Notifications::HasChannel(const std::string& id) { return channels.contains(id); }

void Notifications::Schedule(Notification notification) { scheduled[notification.id] = notification; }

void Notifications::Cancel(int id) {
    scheduled.erase(id);
    delivered.erase(id);
}

void Notifications::CancelAllScheduled() { scheduled.clear(); }

void Notifications::ClearDelivered() { delivered.clear(); }

Notifications::Status Notifications::StatusOf(int id) {
    // An id that was delivered and then scheduled again is in both tables and counts as scheduled.
    if (scheduled.contains(id)) return Status::Scheduled;
    return delivered.contains(id) ? Status::Delivered : Status::Unknown;
}

std::vector<Notifications::Notification> Notifications::Scheduled() {
    std::vector<Notification> all;
    for (const auto& [id, notification] : scheduled) all.push_back(notification);
    return all;
}

void Notifications::OnArrival(Callback<const Notification&> listener) { listeners.push_back(std::move(listener)); }

std::optional<double> Notifications::SecondsToNext() {
    if (scheduled.empty()) return std::nullopt;
    const DateTime now = Clock::UtcNow();
    double seconds = std::numeric_limits<double>::max();
    // Overdue counts as 0: one notification 5 seconds late and one 30 seconds ahead give 0, not
    // -5.
    for (const auto& [id, notification] : scheduled)
        seconds = std::min(seconds, std::max(0.0, (notification.fireTimeUtc - now).TotalSeconds()));
    return seconds;
}

void Notifications::Deliver() {
    if (scheduled.empty()) return;
    const DateTime now = Clock::UtcNow();
    // Copied out first, since a listener may schedule or cancel and so change the map. The order
    // is by id, not by time.
    std::vector<Notification> due;
    for (const auto& [id, notification] : scheduled) {
        if (notification.fireTimeUtc <= now) due.push_back(notification);
    }
    for (const auto& notification : due) {
        // Moved before the listeners run, so that one can schedule the same id again without this
        // erase removing it.
        scheduled.erase(notification.id);
        delivered.insert(notification.id);
        if (Shell::Installed) Shell::Installed->Notify(notification.title, notification.text);
        // A listener may add another, so the loop walks a copy; the new one hears the next
        // notification.
        for (const auto& listener : std::vector(listeners)) listener(notification);
    }
}

}  // namespace Nimbra::Platform
