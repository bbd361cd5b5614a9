/*
 * Logs events locally and tells from a stored login time whether the player came back a day later.
 * The check has to run before RememberConnection, which overwrites the time it compares with.
 */
#include "web_service/edition/tellwick_analytics.h"

#include "foundation/config/constants.h"
#include "foundation/utility/player_prefs.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/stored_settings.h"

namespace Nimbra::Analytics {

using Constants::SETTING::PREFS::KEY_LAST_CONNECT_TIME;
using Platform::Clock;
using Platform::StoredSettings;

void TellwickAnalytics::PostEvent(const std::string& eventName) { Platform::Log::Info("Analytics: {}", eventName); }

bool TellwickAnalytics::IsConsecutiveLaunched() {
    if (!StoredSettings::HasKey(KEY_LAST_CONNECT_TIME)) return false;
    const std::string stored = StoredSettings::GetString(KEY_LAST_CONNECT_TIME);
    if (const auto last = Platform::DateTime::Parse(stored)) {
        // Counts elapsed time, not calendar dates: from 20:00 to 19:00 the next day is 23 hours
        // and does not count.
        return (Clock::LocalNow() - *last).Days() == Constants::ENVIRONMENT::CONSECUTIVE_ELAPSED_DAY_OFFSET;
    }
    Platform::Log::Warning("=======> {}, localcachedTime = {}", "not a date and time", stored);
    return false;
}

void TellwickAnalytics::RememberConnection() {
    // Local time without a zone, matching the local clock that the check reads.
    Utility::PlayerPrefs::SetString(KEY_LAST_CONNECT_TIME, Clock::LocalNow().Format("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace Nimbra::Analytics
