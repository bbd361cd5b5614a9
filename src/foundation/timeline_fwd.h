/*
 * Declares story classes without their definitions and names pointer and list types for some of
 * them, so headers can mention them cheaply; using their members needs the full definitions.
 */
#pragma once

#include <memory>
#include <vector>

namespace Nimbra::Archive {
class Script;
}

namespace Nimbra::Phone {
class IncomingCall;
}

namespace Nimbra::ChatroomList {
class Chatroom;
class Partyroom;
class StoryBranch;
using ChatroomPtr = std::shared_ptr<Chatroom>;
using Chatrooms = std::vector<ChatroomPtr>;
}  // namespace Nimbra::ChatroomList

namespace Nimbra::DayList {
class Day;
class PartialDay;
using DayPtr = std::shared_ptr<Day>;
using Days = std::vector<DayPtr>;
using PartialDays = std::vector<std::shared_ptr<PartialDay>>;
}  // namespace Nimbra::DayList
