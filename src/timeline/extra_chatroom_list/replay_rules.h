#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"

namespace Nimbra::Cloud::Save {
class LifeTimeChat;
}

namespace Nimbra::ExtraChatroomList {

using LifeTimeChats = std::vector<std::shared_ptr<Cloud::Save::LifeTimeChat>>;

/// The versions of a room that can be replayed.
struct Versions {
    bool absent = false;
    bool participation = false;

    bool Any() const { return absent || participation; }
    bool operator==(const Versions&) const = default;
};

/// Whether a record has the older form, whose flags stand one place too far right.
bool IsProblemStatus(int index, const std::string& absent, const std::string& participation);
/// What the records named `sid` say of the room at `index`. Records of the older form are put right in memory.
Versions ReadPlayedVersions(const LifeTimeChats& records, const std::string& sid, int index);
/// These rooms cannot be missed.
bool IsIvrelForceParticipation(const ChatroomList::Chatroom& room);
ChatroomList::Chatrooms RemoveDuplicationChatroom(const ChatroomList::Chatrooms& rooms);

}  // namespace Nimbra::ExtraChatroomList
