#pragma once

namespace Nimbra {

/// The game's notification channel, and what happens when a notification arrives while the game runs.
class AppLocalNotification {
public:
    static constexpr char AndroidNotificationChannelId[] = "NimbraMessenger";
    static constexpr char AndroidNotificationChannelName[] = "NimbraMessenger Channel";
    static constexpr char AndroidNotificationChannelDescription[] = "NimbraMessenger Alarm";

    /// Registers the channel and listens for the rest of the process. Later calls do nothing.
    static void Register();
};

}  // namespace Nimbra
