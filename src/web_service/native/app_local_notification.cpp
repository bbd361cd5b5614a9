/*
 * Registers the notification channel and reacts to notifications that arrive, with a popup and the
 * player's chosen sound.
 */
#include "web_service/native/app_local_notification.h"

#include "foundation/config/constants.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/notifications.h"
#include "platform/stored_settings.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra {

using Platform::Notifications;
namespace SETTING = Constants::SETTING;

namespace {

void Announce(const Notifications::Notification& notification) {
    // A notification with the chatroom icon gets no popup, but its sound still plays. For the
    // others the icon's name goes to the popup along with the text.
    if (notification.largeIcon != Native::PushNotificationManager::ChatroomIcon) {
        Control::UserInterface::ShowTextMessagePopup(notification.largeIcon, notification.text);
    }
    const std::string ringtone =
        Platform::StoredSettings::GetString(SETTING::PREFS::PUSH::MESSAGE_SOUND, SETTING::DEFAULT::PUSH::MESSAGE_SOUND);
    Control::Audio::StartSfx(ringtone, {.path = "Sound/Ringtone/Text/", .local = true});
}

}  // namespace

void AppLocalNotification::Register() {
    // One test covers both steps: a second call finds the channel and does not hand over Announce
    // again.
    if (Notifications::HasChannel(AndroidNotificationChannelId)) return;
    Notifications::RegisterChannel(
        {AndroidNotificationChannelId, AndroidNotificationChannelName, AndroidNotificationChannelDescription});
    Notifications::OnArrival(Announce);
}

}  // namespace Nimbra
