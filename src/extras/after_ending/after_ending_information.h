#pragma once

#include <memory>
#include <string>

#include "foundation/timeline_fwd.h"

namespace Nimbra::AfterEnding {

/// What one after-ending item plays.
struct AfterEndingInformation {
    /// One of `AFTER_ENDING::THEME`.
    std::string Theme;
    ChatroomList::ChatroomPtr Chatroom;
    std::shared_ptr<Archive::Script> Script;
    bool ShowAsNew = false;
};

}  // namespace Nimbra::AfterEnding
