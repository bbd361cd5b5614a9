/*
 * Works out which versions of a chatroom the save records allow to be replayed, and thins a room
 * list of repeats. Reading can change the records: one in the older form is shifted in place when
 * room 0 is asked for, so room 0 has to be read before the later rooms of the same sid for their
 * flags to line up.
 */
#include "timeline/extra_chatroom_list/replay_rules.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/script_ids.h"
#include "progress/cloud/save/flags.h"
#include "progress/cloud/save/life_time_chat.h"
#include "story_tables/config/ivrel_after.h"
#include "timeline/replay/replayed_story.h"

namespace Nimbra::ExtraChatroomList {

namespace Flags = Cloud::Save::Flags;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;

bool IsProblemStatus(int index, const std::string& absent, const std::string& participation) {
    // At index 0, "01" and "00" match: both first flags are clear while a second one is set. The
    // tests for a leading '0' also rule out empty strings, which keeps the later substr(1) in
    // range.
    return index == 0 && absent.starts_with('0') && participation.starts_with('0') &&
           (Flags::IsSet(absent, 1) || Flags::IsSet(participation, 1));
}

Versions ReadPlayedVersions(const LifeTimeChats& records, const std::string& sid, int index) {
    namespace BASE = Constants::SCRIPT::BASE;
    // A game begins at any hour, so on its first day an unplayed first room is no sign of the older form.
    const std::string script = Replay::ScriptPartOf(sid);
    const bool isFirstDay = script == BASE::FIRST_DAY || script == BASE::FIRST_DAY_AS;

    Versions played;
    for (const auto& record : records) {
        if (record->SID != sid) continue;
        if (!isFirstDay && IsProblemStatus(index, record->Absent, record->Participation)) {
            // "01" becomes "1", which no longer starts with '0', so a second read does not shift
            // it again.
            record->Absent = record->Absent.substr(1);
            record->Participation = record->Participation.substr(1);
        }
        // Several records may share a sid; a version counts as played if one of them has it.
        played.absent |= Flags::IsSet(record->Absent, index);
        played.participation |= Flags::IsSet(record->Participation, index);
    }
    return played;
}

bool IsIvrelForceParticipation(const ChatroomList::Chatroom& room) {
    namespace IVREL = Config::IvrelAfter::RouteScriptFileName;
    const std::string script = room.ScriptName();
    return script == IVREL::PROLOGUE || (script == IVREL::PoweredMakeParticipation && room.Section == "1");
}

Chatrooms RemoveDuplicationChatroom(const Chatrooms& rooms) {
    Chatrooms kept;
    for (const auto& room : rooms) {
        const auto isTwin = [&](const ChatroomPtr& other) {
            // The kept room decides the test: a dummy is compared by story title, another by title
            // and section. The first of two twins stays, and an untitled room that is no dummy has
            // no twin.
            if (other->IsDummyStoryChatroom()) return other->StoryTitle == room->StoryTitle;
            return !other->Title.empty() && other->Title == room->Title && other->Section == room->Section;
        };
        if (std::ranges::none_of(kept, isTwin)) kept.push_back(room);
    }
    return kept;
}

}  // namespace Nimbra::ExtraChatroomList
