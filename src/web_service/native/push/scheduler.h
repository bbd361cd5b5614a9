#pragma once

#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "platform/date_time.h"

namespace Nimbra::Native::Push {

/// Decides which notifications the story's rooms and text messages need. Times are game-local.
class Scheduler {
public:
    /// Announces the text messages of the rooms that the player has not played, each for the next room's opening.
    static void SetupTextMessages();
    static bool CreateTextMessageNotifications(const std::vector<std::string>& textMessageIds,
                                               Platform::DateTime localTime);

    static void SetupNewMultifiChatroomNotification(const ChatroomList::Chatrooms& chatRooms,
                                                    Platform::DateTime gameStartTime);
    /// False when the room is announced already.
    static bool CreateNewChatroomNotifications(const ChatroomList::ChatroomPtr& chatroom,
                                               Platform::DateTime gameStartTime);

    static void CancelTextMessagesByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static void CancelAllNewChatroomNotifications();
    static void CancelAllTextMessageNotifications();
    static void CancelAllEventNotifications();
};

}  // namespace Nimbra::Native::Push
