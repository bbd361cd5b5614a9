#pragma once

#include "foundation/timeline_fwd.h"

namespace Nimbra::RealTime {

/// Turns the passing of time into events: what was missed while away, new rooms, unread badges.
class DataArbiter {
public:
    static inline bool hasLoginItemsBeenShown = false;

    static void ExecuteRealTimeDataCheck();
    static void ScheduleAndShowUnlockedItemsFromLogin();
    static void ShowNewChatrooms();
    static void ScheduleMissedTextsAndCalls(const ChatroomList::ChatroomPtr& room,
                                            const ChatroomList::ChatroomPtr& nextRoom);
    static void UpdateUnreadNotifications();
    static int GetUnreadEmailCount();
    static int GetUnreadTextCount();
    /// True when it added a record.
    static bool SaveMissedCall(const ChatroomList::ChatroomPtr& room);
    static void ResetShownItems() { hasLoginItemsBeenShown = false; }
};

}  // namespace Nimbra::RealTime
