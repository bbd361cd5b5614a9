#pragma once

#include <string>

#include "platform/date_time.h"
#include "platform/engine/ref.h"

namespace Nimbra::Component::Transitory {
class ModalPopup;
}

namespace Nimbra::Native {

/// Announces on the device what happens in the story while the player is away.
class PushNotificationManager {
public:
    /// The large icon of a chatroom notice. That of a text message is its speaker's code.
    static constexpr char ChatroomIcon[] = "email";

    /// Registers the channel and listens for arrivals.
    static void Initialize();

    /// The first two start from their stored settings; the settings screen changes them.
    static bool MessageEnabled();
    static void SetMessageEnabled(bool enabled);
    static bool ChatRoomEnabled();
    static void SetChatRoomEnabled(bool enabled);
    static inline bool EmailEnabled = false;
    static inline bool AdvertisementEnabled = false;

    static void ScheduleTextNotice(const std::string& npc, Platform::DateTime showUtc, const std::string& preview,
                                   const std::string& textMessageId);
    static void ScheduleChatroomNotice(const std::string& title, const std::string& preview,
                                       Platform::DateTime showLocal, const std::string& chatroomId);
    /// E-mails are not announced: an inbox that shows builds its page again when a reply falls due.
    static void ScheduleEmailNotice(const std::string& /*guest*/, Platform::DateTime /*showUtc*/, int /*emailGuestId*/,
                                    int /*responseId*/) {}

    /// Also drops its rows from the table, without writing the file.
    static void CancelNotificationById(const std::string& id);
    static void CancelAllNotifications();
    static void ClearReceivedNotifications();

    /// Both give the notification's id; the first gives none for a time that has passed.
    static std::string DoRegisterLocalPushNotification(Platform::DateTime showLocal, const std::string& title,
                                                       const std::string& message, const std::string& largeIcon);
    static std::string DoRegisterLocalPushNotificationOnSystem(double delayMilliseconds, const std::string& title,
                                                               const std::string& message,
                                                               const std::string& largeIcon);

    static void SetNoticePopUp(Platform::Ref<Component::Transitory::ModalPopup> popup);
    static void AppLaunchingRequestUserPermissions();
    /// 1: posting is not allowed; 2: exact scheduling is not in use; 3: both.
    static int GameSettingsGetUserPermissionsState();
    static void OpenAppPermissionSettings();
};

}  // namespace Nimbra::Native
