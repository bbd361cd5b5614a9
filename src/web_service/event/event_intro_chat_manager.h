#pragma once

#include "web_service/event/event_manager.h"

namespace Nimbra::Event {

/// The short chat that a server event can schedule before mode select.
class EventIntroChatManager : public EventManager {
public:
    /// Runs `failAction` when nothing is scheduled for this moment.
    static void LoadEventIntroChat(Platform::Action failAction);
    /// Reloads the story texts and opens one of the rooms at random.
    static void LoadEventDialougue(const ChatroomList::Chatrooms& rooms);
};

}  // namespace Nimbra::Event
