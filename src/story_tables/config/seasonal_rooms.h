#pragma once

#include <string>
#include <vector>

#include "foundation/chatroom_list/chatroom.h"

namespace Nimbra::Config {

/// Builds the rooms of one seasonal script from table rows.
class SeasonalRooms {
public:
    enum Titles { None = 0, Chat = 1, Story = 2, Both = Chat | Story };

    /// Speakers are written as runs of one-letter codes.
    struct Row {
        std::string section;
        std::string time;
        std::string participants;
        std::string late;
        Titles titles = None;
        std::string call;
        std::string storyParticipants;
        std::string absentCall;
        std::string checkpoint;
        /// In place of the key that is made from the section.
        std::string titleKey;
    };

    /// A story-only room that opens above `hearts` hearts of the character whose code ends its section.
    struct HeartVariant {
        std::string section;
        int hearts;
    };

    /// A title key is `titlePrefix` and the section; a story title's has "storyroom." before that.
    SeasonalRooms(std::shared_ptr<Archive::Script> script, std::string titlePrefix)
        : script(std::move(script)), titlePrefix(std::move(titlePrefix)) {}

    ChatroomList::ChatroomPtr Room(const Row& row) const;
    ChatroomList::ChatroomPtr HeartHolder(const std::string& section, const std::string& time,
                                          const std::vector<HeartVariant>& variants) const;
    /// The variants, by route code, start at their holder's time and share its checkpoint.
    ChatroomList::ChatroomPtr RouteHolder(const Row& holder,
                                          const std::vector<std::pair<std::string, Row>>& variants) const;

private:
    std::shared_ptr<Archive::Script> script;
    std::string titlePrefix;
};

}  // namespace Nimbra::Config
