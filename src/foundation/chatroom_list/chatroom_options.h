#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"

namespace Nimbra::ChatroomList {

/// What a room may have besides its script, section and start time. Titles are translation keys.
struct ChatroomOptions {
    std::vector<std::string> participants;
    std::vector<std::string> lateParticipants;
    std::string title;
    std::string incomingCallSection;
    std::string storyTitle;
    std::vector<std::string> storyParticipants;
    bool onHackerEffect = false;
    std::string routeCheckpoint;
    std::vector<std::shared_ptr<StoryBranch>> storyBranches;
    std::string absentIncomingCallSection;
    bool ignoreAbsentPrticipants = false;
    bool singleVNIncommingCall = false;
    std::string chatListButtonType = "0";
    int groupId = 0;
    std::string chatRoomName;
};

}  // namespace Nimbra::ChatroomList
