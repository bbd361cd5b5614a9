#pragma once

#include <memory>
#include <string>

#include "foundation/timeline_fwd.h"

namespace Nimbra::ChatroomList {

/// What a room's story part is on one route.
class StoryBranch {
public:
    StoryBranch(std::string route, const std::string& title, std::shared_ptr<Archive::Script> script,
                const std::string& incomingCallSection = {});

    std::string Route;
    /// Translated.
    std::string Title;
    std::shared_ptr<Archive::Script> ArchiveScript;
    std::shared_ptr<Phone::IncomingCall> PhoneCall;
};

}  // namespace Nimbra::ChatroomList
