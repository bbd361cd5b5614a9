/*
 * Schedules story notices on the system and keeps the table of their ids in step, both when they
 * are added and when they are cancelled. A notice passes its switch, has its show time turned into
 * a delay, is scheduled under a fresh id, and then has that id stored. Scheduling and cancelling
 * by id leave the file to the caller, while the two clearing methods update it themselves.
 * Permission questions go to one shared OSUserPermissionManager.
 */
#include "web_service/native/push_notification_manager.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/time_zone/tracker.h"
#include "web_service/native/app_local_notification.h"
#include "web_service/native/os_user_permission_manager.h"
#include "web_service/native/push/control.h"

namespace Nimbra::Native {

using Platform::DateTime;
using Platform::Notifications;
using Platform::StoredSettings;
using TimeZone::Tracker;
namespace SETTING = Constants::SETTING;

namespace {

OSUserPermissionManager _osUserPermissionManager;

struct Switches {
    bool messages = StoredSettings::GetInt(SETTING::PREFS::PUSH::MESSAGE, SETTING::DEFAULT::PUSH::MESSAGE) == 1;
    bool chatrooms = StoredSettings::GetInt(SETTING::PREFS::PUSH::CHATROOM, SETTING::DEFAULT::PUSH::CHATROOM) == 1;
};

// A local static reads the stored settings at the first call and not during static initialization.
// From then on the switches follow the setters, not the store.
Switches& Enabled() {
    static Switches switches;
    return switches;
}

}  // namespace

void PushNotificationManager::Initialize() { AppLocalNotification::Register(); }

bool PushNotificationManager::MessageEnabled() { return Enabled().messages; }
// Changes the value in memory; the stored setting is not written here.
void PushNotificationManager::SetMessageEnabled(bool enabled) { Enabled().messages = enabled; }
bool PushNotificationManager::ChatRoomEnabled() { return Enabled().chatrooms; }
void PushNotificationManager::SetChatRoomEnabled(bool enabled) { Enabled().chatrooms = enabled; }

void PushNotificationManager::ScheduleTextNotice(const std::string& npc, DateTime showUtc, const std::string& preview,
                                                 const std::string& textMessageId) {
    // With the switch off, no row is stored either, so the message is not marked as announced and
    // a later pass with the switch on can still schedule it.
    if (!MessageEnabled()) return;
    const std::string name = Localization::Translation::Get("name." + npc);
    // Back to local time, because the delay is measured against the local game time.
    const DateTime showLocal = Tracker::ConvertUtcToLocalTime(showUtc.ToString());
    // The argument is evaluated first, so the notification exists before its row does. For a time
    // that has passed, the row gets an empty id, which still marks the message as announced.
    Push::Control::StoreTextMessageReference(
        textMessageId, DoRegisterLocalPushNotification(showLocal, name, name + ": " + preview, npc));
}

void PushNotificationManager::ScheduleChatroomNotice(const std::string& title, const std::string& preview,
                                                     DateTime showLocal, const std::string& chatroomId) {
    if (!ChatRoomEnabled()) return;
    // The show time is local already and needs no conversion, unlike that of a text message.
    Push::Control::StoreChatroomOpenReference(chatroomId,
                                              DoRegisterLocalPushNotification(showLocal, title, preview, ChatroomIcon));
}

void PushNotificationManager::CancelNotificationById(const std::string& id) {
    // An id that is no number has nothing to cancel on the system, but rows that carry it are
    // removed all the same.
    if (const auto number = Platform::Text::ParseInt(id)) Notifications::Cancel(*number);
    Push::Control::RemoveNotificationWithOsId({id});
}

void PushNotificationManager::CancelAllNotifications() {
    // The table goes first: its first use may schedule notifications.
    Push::Control::Remove();
    Notifications::CancelAllScheduled();
    Notifications::ClearDelivered();
}

void PushNotificationManager::ClearReceivedNotifications() {
    std::vector<std::string> delivered;
    for (const auto& [key, id] : Push::Control::GetAllNotificationsID()) {
        const auto number = Platform::Text::ParseInt(id);
        // Rows still waiting for their time must stay so that they can be cancelled later, and
        // rows without a number stay as marks of items whose time had passed.
        if (!number || Notifications::StatusOf(*number) != Notifications::Status::Delivered) continue;
        Notifications::Cancel(*number);
        delivered.push_back(id);
    }
    Notifications::ClearDelivered();
    // The ids were collected first, so the rows go in one call and the file is written once.
    Push::Control::RemoveNotificationWithOsId(delivered);
    Push::Control::Save();
}

std::string PushNotificationManager::DoRegisterLocalPushNotification(DateTime showLocal, const std::string& title,
                                                                     const std::string& message,
                                                                     const std::string& largeIcon) {
    // The game clock decides how long to wait, and the device clock then turns the wait into a
    // firing time. A show time 90 seconds ahead of the game time gives 90000 ms, so the
    // notification fires 90 seconds from now. At 0 or below, nothing is scheduled.
    const double delay = (showLocal - Tracker::GetLocalGameTime(true)).TotalMilliseconds();
    return delay > 0 ? DoRegisterLocalPushNotificationOnSystem(delay, title, message, largeIcon) : std::string();
}

std::string PushNotificationManager::DoRegisterLocalPushNotificationOnSystem(double delayMilliseconds,
                                                                             const std::string& title,
                                                                             const std::string& message,
                                                                             const std::string& largeIcon) {
    // Drawing the id comes first because it also loads the table on first use. The same number
    // goes to the system and, as decimal text, back to the caller, so that CancelNotificationById
    // can parse it again.
    const int id = Push::Control::GenerateNextReferenceId();
    Notifications::Schedule({
        .id = id,
        .channel = AppLocalNotification::AndroidNotificationChannelId,
        .title = title,
        .text = message,
        .fireTimeUtc = Platform::Clock::UtcNow().AddMilliseconds(delayMilliseconds),
        .smallIcon = "icon_0",
        .largeIcon = largeIcon,
        .data = R"({"title" : "Notification 1", "data": "200"})",
    });
    return std::to_string(id);
}

void PushNotificationManager::SetNoticePopUp(Platform::Ref<Component::Transitory::ModalPopup> popup) {
    // Has to happen before AppLaunchingRequestUserPermissions: a first launch request without a
    // popup opens nothing, yet it sets the once-only flag.
    _osUserPermissionManager._userPermissionPopup = popup;
}

void PushNotificationManager::AppLaunchingRequestUserPermissions() { _osUserPermissionManager.AppLaunchingRequest(); }

int PushNotificationManager::GameSettingsGetUserPermissionsState() {
    return OSUserPermissionManager::GameSettingsGetUserPermissionsState();
}

void PushNotificationManager::OpenAppPermissionSettings() { OSUserPermissionManager::OpenAppPermissionSettings(); }

}  // namespace Nimbra::Native
