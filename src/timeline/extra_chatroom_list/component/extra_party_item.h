#pragma once

#include "foundation/chatroom_list/partyroom.h"

namespace Nimbra::ExtraChatroomList::Component {

/// A party whose opening depends on the hour alone, whatever the day.
class ExtraPartyItem : public ChatroomList::Partyroom {
public:
    using Partyroom::Partyroom;

    bool HasOpenTimePassed(Platform::DateTime now) const { return now.Hour() >= OpenTime.Hours(); }
};

}  // namespace Nimbra::ExtraChatroomList::Component
