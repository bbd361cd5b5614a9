/*
 * Keeps the table of announced items in memory and hands out the ids for new notifications. Access
 * goes through Notifications(), which on first use loads the file, sets the id counter and drops
 * rows whose notification the system no longer knows. Storing, popping and removing rows change
 * memory alone, so a caller has to call Save afterwards. Remove works on the file at once.
 */
#include "web_service/native/push/control.h"

#include <algorithm>
#include <mutex>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/notifications.h"
#include "platform/ordered_map.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/storage/control.h"
#include "web_service/native/manager.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Native::Push {

namespace {

using Table = Platform::OrderedMap<std::string, std::string>;

Table _notifications;
// Recursive because the first use of the table may schedule rooms while a caller holds the lock,
// and storing their rows takes it again on the same thread.
std::recursive_mutex tableLock;
uint32_t _genCount = 0;
bool isLoaded = false;

std::string Path() { return Manager::GetExternalPersistentPath() + "/" + Control::FILE_NAME; }

/// A desktop keeps no scheduled notification past the end of the process. Without its row, an item is announced anew.
void ForgetLostNotifications() {
    using Platform::Notifications;
    // The loop walks a copy, since erasing from the table itself would invalidate the iteration.
    // Rows without a numeric id are kept: they stand for items whose time had passed and must not
    // be announced again.
    for (const auto& [key, osId] : Table(_notifications)) {
        const auto id = Platform::Text::ParseInt(osId);
        if (id && Notifications::StatusOf(*id) == Notifications::Status::Unknown) _notifications.erase(key);
    }
}

/// Loading an empty table schedules the next rooms, which comes back here: hence a flag and no local static.
Table& Notifications() {
    if (std::exchange(isLoaded, true)) return _notifications;
    _notifications = Storage::Control::Load<Table>(Path()).value_or(Table());

    // New ids start above both the clock in seconds and the highest stored id, so they don't
    // collide with a row. With the clock at 1000 and stored ids 990 and 1005, the first new id is
    // 1006. This comes before the lost rows are dropped, so their ids count too.
    int64_t highest = Platform::Clock::UtcNow().ToUnixSeconds();
    for (const auto& [key, id] : _notifications)
        highest = std::max<int64_t>(highest, Platform::Text::ParseInt(id).value_or(0));
    _genCount = static_cast<uint32_t>(highest + 1);

    ForgetLostNotifications();
    if (_notifications.empty()) {
        // With no rows left, nothing could cancel what the system still holds, so it is cleared
        // first. After the scheduling below, this call would take away the new notifications as
        // well.
        PushNotificationManager::CancelAllNotifications();
        if (Platform::StoredSettings::GetInt(Constants::SETTING::PREFS::PUSH::CHATROOM,
                                             Constants::SETTING::DEFAULT::PUSH::CHATROOM) == 1) {
            Cloud::SubManager::DialogueScriptSystem::ScheduleNextRoomOpen(false, true);
        }
    }
    return _notifications;
}

void Store(const std::string& key, const std::string& osId) {
    const std::lock_guard lock(tableLock);
    Notifications().insert_or_assign(key, osId);
}

Control::Rows RowsContaining(std::string_view part) {
    Control::Rows rows;
    std::ranges::copy_if(Notifications(), std::back_inserter(rows),
                         [&](const auto& row) { return Platform::Text::Contains(row.first, part); });
    return rows;
}

}  // namespace

int Control::GenerateNextReferenceId() {
    // Called for its side effect: the first use sets the counter, which would otherwise start at
    // 0.
    Notifications();
    return static_cast<int>(_genCount++);
}

void Control::StoreTextMessageReference(const std::string& textMessageId, const std::string& osId) {
    Store(CreateTextCacheId(textMessageId), osId);
}

void Control::StoreChatroomOpenReference(const std::string& chatroomId, const std::string& osId) {
    Store(CreateChatroomCacheId(chatroomId), osId);
}

void Control::StoreEmailReference(const std::string& emailId, const std::string& osId) {
    Store(CreateEmailCacheId(emailId), osId);
}

void Control::StoreEventReference(const std::string& customId, const std::string& osId) {
    Store(EVENT_PREFIX + customId, osId);
}

bool Control::HasTextMessage(const std::string& textMessageId) { return IsAddedPushKey(textMessageId, TEXT_PREFIX); }

// No value means that there was no row; an empty string means that there was one, without a
// notification to cancel. The id is copied out before the erase, which ends the iterator's life.
std::optional<std::string> Control::PopTextMessage(const std::string& textMessageId) {
    const std::lock_guard lock(tableLock);
    const auto row = Notifications().find(CreateTextCacheId(textMessageId));
    if (row == Notifications().end()) return std::nullopt;
    std::string osId = row->second;
    Notifications().erase(row);
    return osId;
}

// True for a row with an empty id as well, so an item whose time had passed still counts as
// announced.
bool Control::IsAddedPushKey(const std::string& key, const std::string& prefix) {
    const std::lock_guard lock(tableLock);
    return Notifications().contains(prefix + key);
}

Control::Rows Control::GetAllNotificationsID() { return {Notifications().begin(), Notifications().end()}; }

Control::Rows Control::GetAllTextMessageNotificationsID() { return RowsContaining(TEXT_PREFIX); }

Control::Rows Control::GetAllChatroomNotificationsID() { return RowsContaining(CHATROOM_PREFIX); }

Control::Rows Control::GetAllEventNotificationsID() { return RowsContaining(EVENT_PREFIX); }

void Control::RemoveNotificationWithOsId(const std::vector<std::string>& osIds) {
    const std::lock_guard lock(tableLock);
    // GetAllNotificationsID gives a copy of the rows, which is why erasing inside the loop is
    // possible.
    for (const auto& [key, osId] : GetAllNotificationsID()) {
        if (std::ranges::count(osIds, osId) > 0) Notifications().erase(key);
    }
}

void Control::Save() { Storage::Control::Save(Notifications(), Path()); }

void Control::Remove() {
    Table& table = Notifications();
    Storage::Control::Remove(Path());
    // Rows are dropped only once the file is gone. If the deletion fails, memory keeps them, in
    // line with the file that the next start would load.
    if (Platform::Files::Exists(Path())) {
        Nimbra::Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::NOTIFICATION_REMOVE_ERROR,
                                           "Notification dictionary delete error(Native/Push/Control 166Line)");
    } else {
        table.clear();
    }
}

}  // namespace Nimbra::Native::Push
