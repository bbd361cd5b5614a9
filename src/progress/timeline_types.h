/*
 * Short names for the timeline's lists, built on shared pointers to classes that are only declared
 * here, so code can pass the lists on without including those classes. Copying a list copies its
 * pointers, and both copies then share the same rooms or days.
 */
#pragma once

#include <memory>
#include <vector>

namespace Nimbra::ChatroomList {
class Chatroom;
}

namespace Nimbra::DayList {
class Day;
class PartialDay;
}  // namespace Nimbra::DayList

namespace Nimbra {

using RoomPtr = std::shared_ptr<ChatroomList::Chatroom>;
using Rooms = std::vector<RoomPtr>;
using DayPtr = std::shared_ptr<DayList::Day>;
using Days = std::vector<DayPtr>;
using PartialDayList = std::vector<std::shared_ptr<DayList::PartialDay>>;

}  // namespace Nimbra
