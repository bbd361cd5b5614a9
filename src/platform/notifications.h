#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/date_time.h"

namespace Nimbra::Platform {

/// Local notifications. They fire while the game runs: on the desktop where it has a notification service, and as an
/// arrival in the game either way.
class Notifications {
public:
    struct Channel {
        std::string id, name, description;
    };
    struct Notification {
        int id = 0;
        std::string channel, title, text;
        DateTime fireTimeUtc;
        std::string smallIcon, largeIcon;
        /// Handed back untouched on arrival.
        std::string data;
    };
    enum class Status { Unknown, Scheduled, Delivered };

    static void RegisterChannel(Channel channel);
    static bool HasChannel(const std::string& id);
    /// Replaces a scheduled notification of the same id.
    static void Schedule(Notification notification);
    static void Cancel(int id);
    static void CancelAllScheduled();
    static void ClearDelivered();
    static Status StatusOf(int id);
    static std::vector<Notification> Scheduled();
    static void OnArrival(Callback<const Notification&> listener);

    /// Delivers what is due. The engine does this every frame.
    static void Deliver();
    /// How long until the next scheduled notification is due; nothing when none is scheduled.
    static std::optional<double> SecondsToNext();
};

}  // namespace Nimbra::Platform
