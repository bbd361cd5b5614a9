#pragma once

#include <memory>

#include "foundation/timeline_fwd.h"

namespace Nimbra::Cloud::Save {
class Script;
}

namespace Nimbra::Phone {

class Arbiter {
public:
    /// Whether a chatroom's incoming call rings as the player leaves the room.
    static bool CanMakePhoneCall(const std::shared_ptr<Cloud::Save::Script>& cloudScript,
                                 const ChatroomList::ChatroomPtr& chatroom,
                                 const std::shared_ptr<IncomingCall>& incomingCall, bool isStoryMode);
};

}  // namespace Nimbra::Phone
