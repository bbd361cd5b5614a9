/*
 * Turns table rows into rooms. `Room` does the conversion, and both holder methods call it for
 * each variant and once more for the holder, to which they then attach the variants.
 */
#include "story_tables/config/seasonal_rooms.h"

namespace Nimbra::Config {

namespace {

using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;

// "gs" gives {"g", "s"}, and an empty text gives an empty list.
std::vector<std::string> Codes(const std::string& letters) {
    std::vector<std::string> codes;
    for (const char letter : letters) codes.emplace_back(1, letter);
    return codes;
}

}  // namespace

ChatroomPtr SeasonalRooms::Room(const Row& row) const {
    // The key is made even for a row without titles; the bits of `titles` decide below whether the
    // chat, the story, both or neither use it.
    const auto key = row.titleKey.empty() ? titlePrefix + row.section : row.titleKey;
    return Chatroom::Make(script, row.section, row.time,
                          {.participants = Codes(row.participants),
                           .lateParticipants = Codes(row.late),
                           .title = row.titles & Chat ? key : "",
                           .incomingCallSection = row.call,
                           .storyTitle = row.titles & Story ? "storyroom." + key : "",
                           .storyParticipants = Codes(row.storyParticipants),
                           .routeCheckpoint = row.checkpoint,
                           .absentIncomingCallSection = row.absentCall});
}

ChatroomPtr SeasonalRooms::HeartHolder(const std::string& section, const std::string& time,
                                       const std::vector<HeartVariant>& variants) const {
    Chatroom::HeartVariants rooms;
    for (const auto& variant : variants) {
        // The room itself is the map key. "11s" with 20 hearts is stored with the code 's' and 20,
        // so a section must not be empty and must end in the character's letter.
        rooms[Room({.section = variant.section, .time = time, .titles = Story})] = {{variant.section.back()},
                                                                                    variant.hearts};
    }
    return Room({section, time})->SetHeartChatrooms(std::move(rooms));
}

ChatroomPtr SeasonalRooms::RouteHolder(const Row& holder,
                                       const std::vector<std::pair<std::string, Row>>& variants) const {
    Chatroom::RouteVariants rooms;
    // Copies each pair, so the caller's rows stay unchanged. A time or checkpoint set in a variant
    // is overwritten.
    for (auto [route, row] : variants) {
        row.time = holder.time;
        row.checkpoint = holder.checkpoint;
        rooms[route] = Room(row);
    }
    return Room(holder)->SetSpecialRouteChatrooms(std::move(rooms));
}

}  // namespace Nimbra::Config
