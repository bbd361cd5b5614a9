#pragma once

#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "story_tables/config/archives/text_message.h"

namespace Nimbra::Config {

/// Lookups over the story tables. None fails: what is not found is -1, the empty text or an empty list.
class Arbiter {
public:
    using Ids = std::vector<std::string>;

    static int GetGuestIndexByName(const std::string& name);
    /// In lower case.
    static std::string GetGuestNameByIndex(int index);
    static std::string GetNpcNameByShorthand(const std::string& shorthand);

    /// The texts that the room sends when the player misses it, on the current route.
    static Ids GetMissedTextMessageIdsByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static Ids GetMissedSpecialTextMessageIdsByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static Ids GetMissedOriginalTextMessageIdsByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static Ids GetMissedChristmasTextMessageIdsByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static Ids GetMissedAprilFoolsTextMessageIdsByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static Ids GetMissedIvrelTextMessageIdsByChatroom(const ChatroomList::ChatroomPtr& chatroom);
    static Ids GetMissedTextMessagesGeneral(const Archives::TEXT_MESSAGE::MissedTexts& table,
                                            const ChatroomList::ChatroomPtr& chatroom);
    /// A list of the route's own replaces the plain one.
    static Ids GetMissedChristmasTexts(const std::string& route, const ChatroomList::ChatroomPtr& chatroom);

    static bool IsLastChatroom(const std::string& route, const ChatroomList::ChatroomPtr& chatroom);
    /// A bad ending closes the days after it.
    static bool ShouldThisDayOpen(const std::string& route, int day);
};

}  // namespace Nimbra::Config
