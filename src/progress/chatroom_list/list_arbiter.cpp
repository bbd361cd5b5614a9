/*
 * Picks the earlier days' rooms by route: a Christmas route takes the special rooms and filters
 * them, any other takes what ListResolver finds open. The filter drops a dummy room once the room
 * after it has nothing unseen.
 */
#include "progress/chatroom_list/list_arbiter.h"

#include "foundation/chatroom_list/chatroom.h"
#include "game_flow/control/special.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"

namespace Nimbra::ChatroomList {

using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using Control::Special;

Chatrooms ListArbiter::GetAllPreviousRouteSpecificChatrooms(const DayList::Days& days, const DayList::DayPtr& today) {
    if (Special::IsChristmasRoute(Manager::GetCurrentRoute())) return GetAllPreviousFilteredRouteChatrooms(days, today);
    return ChatroomList::ListResolver::GetAllPreviousChatrooms(days, today);
}

Chatrooms ListArbiter::GetAllPreviousFilteredRouteChatrooms(const DayList::Days& days, const DayList::DayPtr& today) {
    Chatrooms rooms = Special::GetAllPreviousSpecialChatrooms(days, today);
    std::erase_if(rooms, [](const ChatroomPtr& room) {
        // Without a player there is no script to judge by, so every room stays.
        if (!Manager::Player || (!room->CheckDummyChatroom() && !room->IsDummyStoryChatroom())) return false;
        // This is the room itself when none follows, so a final dummy is judged by its own script.
        const ChatroomPtr next = ListResolver::GetNextChatroomOfChatroom(room);
        return !DialogueScriptSystem::HasUnseenContent(Manager::Player->GetCloudScriptByChatroom(next), next);
    });
    return rooms;
}

}  // namespace Nimbra::ChatroomList
