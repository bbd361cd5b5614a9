/*
 * Builds the lists of rooms and scripts that depend on the loaded data tables, which is why they
 * are functions and not constants in the header. Each list is a function-local static: the first
 * call fills it and later calls return the same object, so a null or outdated entry from an early
 * call stays until the process ends.
 */
#include "foundation/config/story_constants.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/route_constants.h"
#include "foundation/data_model/nx_data_table.h"

namespace Nimbra::Config::Constants {

namespace {

using ChatroomList::ChatroomPtr;
using DataModel::eChatRoom;
using DataModel::eScritpDialogue;
using DataModel::NXDataTable;

// Gives null when the group has too few rooms, where indexing past the end would be undefined
// behaviour. An empty group gives null for index 0 too, so users of the lists below must check
// their entries.
ChatroomPtr RoomAt(eChatRoom group, size_t index) {
    const auto rooms = NXDataTable::GetChatroom(group);
    return index < rooms.size() ? rooms[index] : nullptr;
}

}  // namespace

const std::vector<std::pair<TextList, ChatroomPtr>>& CHATROOM::PROLOGUE_CHATROOM_GROUP() {
    // Pairs the route group with the first room of PROLOGUE_AS. The pair exists even if that room
    // is missing; its second member is then null.
    static const std::vector<std::pair<TextList, ChatroomPtr>> prologues{
        {ROUTES::ANOTHER_STORY_GROUP, RoomAt(eChatRoom::PROLOGUE_AS, 0)}};
    return prologues;
}

const ChatroomList::Chatrooms& DIVIDE_SCENARIO::DIVIDE_CHATROOM_LIST() {
    // Entry 0 is the second room of PROLOGUE_NEW (index 1). Entry 1 is made here from the script
    // of the ending instead of being taken from a chatroom group. The order has to match
    // DIVIDE_SCENARIO_LIST.
    static const ChatroomList::Chatrooms rooms{
        RoomAt(eChatRoom::PROLOGUE_NEW, 1),
        ChatroomList::Chatroom::Make(NXDataTable::GetDialogueScript(eScritpDialogue::PELLARO_GOOD_END), "1", "00:00",
                                     {.storyTitle = "pellaro_good_end"})};
    return rooms;
}

const std::vector<std::shared_ptr<Archive::Script>>& DIVIDE_SCENARIO::DIVIDE_SCRIPT_LIST() {
    // The element type is deduced from the two results, and it must be the shared_ptr type of the
    // return value for the reference to bind to this static vector. Index 0 belongs to "p_new",
    // index 1 to "yge".
    static const std::vector scripts{NXDataTable::GetDialogueScript(eScritpDialogue::PROLOGUE),
                                     NXDataTable::GetDialogueScript(eScritpDialogue::PELLARO_GOOD_END)};
    return scripts;
}

}  // namespace Nimbra::Config::Constants
