/*
 * Builds lists of script names for a replayed day from its rooms, keeping the order in which names
 * first appear and dropping repeats through AppendOnce.
 */
#include "game_flow/control/replay_keys.h"

#include "foundation/chatroom_list/chatroom.h"
#include "platform/text.h"

namespace Nimbra::Control::ReplayKeys {
namespace {

struct BadEndingCall {
    char route;
    int day;
    const char* script;
};

constexpr BadEndingCall kBadEndingCalls[]{{'g', 9, "gb2c"}, {'g', 9, "gb2r"}, {'s', 7, "sb1r"}, {'y', 8, "yb2r"},
                                          {'y', 7, "yb1c"}, {'y', 7, "yb1r"}, {'j', 8, "jb2r"}, {'j', 6, "jb1r"}};

void AppendOnce(std::vector<std::string>& scripts, const std::string& script) {
    if (std::ranges::find(scripts, script) == scripts.end()) scripts.push_back(script);
}

}  // namespace

std::vector<std::string> ChatScripts(const ChatroomList::Chatrooms& rooms) {
    std::vector<std::string> scripts;
    for (const auto& room : rooms) {
        // A room without an archive script is skipped, and so are scripts with "ending." in their
        // name.
        if (room->ArchiveScript && !Platform::Text::Contains(room->ScriptName(), "ending."))
            AppendOnce(scripts, room->ScriptName());
    }
    return scripts;
}

std::vector<std::string> CallScripts(const ChatroomList::Chatrooms& rooms, const std::string& route, int day) {
    std::vector<std::string> scripts;
    for (const auto& room : rooms) {
        if (!room->ArchiveScript || !room->PhoneCall) continue;
        // A room with a phone call yields two names, its script name followed by "c" and by "r".
        AppendOnce(scripts, room->ScriptName() + "c");
        AppendOnce(scripts, room->ScriptName() + "r");
    }
    for (const auto& call : kBadEndingCalls) {
        // Only the first letter of the route counts, so "g" and "gb2" on day 9 both add "gb2c" and
        // "gb2r".
        if (route.starts_with(call.route) && day == call.day) AppendOnce(scripts, call.script);
    }
    return scripts;
}

}  // namespace Nimbra::Control::ReplayKeys
