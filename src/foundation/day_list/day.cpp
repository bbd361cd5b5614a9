/*
 * Builds a day from its rooms and partial days, and stamps the day number on all of those rooms so
 * that a room can tell its day.
 */
#include "foundation/day_list/day.h"

#include <algorithm>

#include "foundation/chatroom_list/chatroom.h"
#include "platform/text.h"

namespace Nimbra::DayList {

Day::Day(int number, ChatroomList::Chatrooms chatRooms, DayList::PartialDays partialDays)
    : Number(number), Chatrooms(std::move(chatRooms)), PartialDays(std::move(partialDays)) {
    // Reads the member, since the parameter of similar name has been moved from. Room pointers
    // must not be null.
    for (const auto& room : Chatrooms) room->Day = number;
    for (const auto& part : PartialDays) {
        for (const auto& room : part->Chatrooms) room->Day = number;
    }
}

// True once one room has not passed its checkpoint; a day without rooms gives false, and rooms of
// partial days do not count.
bool Day::NotPassedRouteCheckDay() const {
    return !std::ranges::all_of(Chatrooms, &ChatroomList::Chatroom::HasPassedRouteCheckpoint);
}

std::string Day::ToString() const {
    return Platform::Text::Format("[Day: Number={0}, Identifier={1}, Chatrooms={2}, PartialDays={3}]", Number,
                                  Identifier, Chatrooms.size(), PartialDays.size());
}

}  // namespace Nimbra::DayList
