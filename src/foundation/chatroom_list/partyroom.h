#pragma once

#include "foundation/chatroom_list/chatroom.h"

namespace Nimbra::ChatroomList {

/// The party on a route's last day. It has no script of its own, only two endings.
class Partyroom : public Chatroom {
public:
    static constexpr int sortGroupMax = 10000;

    Partyroom(const std::string& section, const std::string& startTime, const std::string& openTime,
              std::shared_ptr<Archive::Script> normalEnding, std::shared_ptr<Archive::Script> goodEnding);

    std::vector<std::string> PlayableScriptNames() const override;
    const Partyroom* AsParty() const override { return this; }
    bool IsIvrelPartyRoom() const;
    /// Only the hours count.
    bool HasOpenTimePassed(Platform::DateTime timeNow, int elapsedDays) const;
    std::string ToString() const override;

    Platform::TimeSpan OpenTime;
    std::shared_ptr<Archive::Script> NormalEnding;
    std::shared_ptr<Archive::Script> GoodEnding;
};

}  // namespace Nimbra::ChatroomList
