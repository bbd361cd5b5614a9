#pragma once

#include <string>

namespace Nimbra::Analytics {

/// The regional publisher's launch and progress events.
class TellwickAnalytics {
public:
    /// No analytics service is attached: the event goes no further than the local log.
    static void PostEvent(const std::string& eventName);
    /// The last login was at least 24 and less than 48 hours ago.
    static bool IsConsecutiveLaunched();
    static void RememberConnection();
};

}  // namespace Nimbra::Analytics
