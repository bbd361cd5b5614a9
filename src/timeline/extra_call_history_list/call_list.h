#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"

namespace Nimbra::Cloud::Save {
class LifeTimePhone;
}

namespace Nimbra::ExtraCallHistoryList {

struct Call {
    std::string script;
    std::string section;

    bool operator==(const Call&) const = default;
};

using Calls = std::vector<Call>;
using LifeTimeCalls = std::vector<std::shared_ptr<Cloud::Save::LifeTimePhone>>;

/// The calls of a day's `rooms` that were once `heard`, in the order of their sections. When `testing`, all of them.
Calls IncomingCalls(const ChatroomList::Chatrooms& rooms, const LifeTimeCalls& heard, bool testing);
Calls OutgoingCalls(const ChatroomList::Chatrooms& rooms, const LifeTimeCalls& heard, bool testing);

/// The code of the character who is on the line.
std::string GetParticipationName(const std::string& section);
/// The call's title in the lines of the call-title text, else the caller's name.
std::string ChangeIdToTile(const Call& call, const std::vector<std::string>& titleLines, const std::string& language);

}  // namespace Nimbra::ExtraCallHistoryList
