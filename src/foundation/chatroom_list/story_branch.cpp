/*
 * Builds one route's story part, with its title translated and its call prepared.
 */
#include "foundation/chatroom_list/story_branch.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/localization/translation.h"

namespace Nimbra::ChatroomList {

// PhoneCall reads the member ArchiveScript because script has been moved from; ArchiveScript must
// therefore stay declared before PhoneCall.
StoryBranch::StoryBranch(std::string route, const std::string& title, std::shared_ptr<Archive::Script> script,
                         const std::string& incomingCallSection)
    : Route(std::move(route)),
      Title(Localization::Translation::Get(title)),
      ArchiveScript(std::move(script)),
      PhoneCall(Chatroom::MakeCall(ArchiveScript, incomingCallSection)) {}

}  // namespace Nimbra::ChatroomList
