/*
 * Decides which calls a replayed day lists, and how they are named. Candidates come from the
 * rooms, from the heard records or, for outgoing calls in testing, from the table of late
 * sections. Listed then applies the caller's test, drops repeats and sorts. A call is identified
 * by script and section together, so the same section in two scripts makes two calls.
 */
#include "timeline/extra_call_history_list/call_list.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/string_as_numeric_comparer.h"
#include "platform/text.h"
#include "progress/cloud/save/life_time_phone.h"
#include "script_engine/phone/incoming_call.h"
#include "story_tables/config/archives/phone.h"
#include "timeline/replay/replayed_story.h"

namespace Nimbra::ExtraCallHistoryList {
namespace {

namespace PHONE = Config::Archives::PHONE;
namespace Text = Platform::Text;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using Constants::TextList;

/// Calls of rooms that join a day from another script: the other story's prologue, and bad endings.
const TextList kOtherIncoming{"pas", "jb1r", "jb2r", "sb1r", "yb1r", "yb2r", "gb2r"};
const TextList kOtherOutgoing{"gb2c", "yb1c"};

// A part may stand anywhere in the script's name; the match is not for the whole name.
bool HoldsAnyOf(const std::string& script, const TextList& parts) {
    return std::ranges::any_of(parts, [&](const std::string& part) { return Text::Contains(script, part); });
}

bool IsWindow(const PHONE::Windows& table, const std::string& day, const std::string& section) {
    // `at` throws for a missing day, so `contains` has to be asked first.
    return table.contains(day) && std::ranges::count(table.at(day), section) > 0;
}

Calls CallsOf(const LifeTimeCalls& heard) {
    Calls calls;
    for (const auto& record : heard) {
        // One record covers a script with several sections; sections "3" and "5" become two calls
        // with the same script.
        for (const auto& section : record->Sections) calls.push_back({Replay::ScriptPartOf(record->SID), section});
    }
    return calls;
}

Calls IncomingCallsOf(const Chatrooms& rooms) {
    Calls calls;
    for (const auto& room : rooms) {
        for (const auto& call : {room->PhoneCall, room->AbsentPhoneCall}) {
            if (call) calls.push_back({call->Script, call->Section()});
        }
    }
    return calls;
}

Calls EveryLateCall(const std::string& day) {
    Calls calls;
    for (const auto& [script, sections] : PHONE::LATE_SECTIONS) {
        if (!Text::Contains(script, day)) continue;
        for (const auto& section : sections) calls.push_back({day + "c", section});
        // Only the first script that contains the day is used. For day "yb1", its sections become
        // calls of script "yb1c".
        break;
    }
    return calls;
}

template <class Test>
Calls Listed(const Calls& candidates, Test isListed) {
    Calls calls;
    for (const Call& call : candidates) {
        if (isListed(call) && std::ranges::count(calls, call) == 0) calls.push_back(call);
    }
    // Sections compare as numbers, so "10" follows "9". The stable sort keeps candidates with
    // equal sections in the order they came in.
    std::ranges::stable_sort(calls, Utility::StringAsNumericComparer(), &Call::section);
    return calls;
}

}  // namespace

Calls IncomingCalls(const Chatrooms& rooms, const LifeTimeCalls& heard, bool testing) {
    const Calls heardCalls = CallsOf(heard);
    return Listed(IncomingCallsOf(rooms), [&](const Call& call) {
        // `front` is reached only for a candidate, and candidates come from rooms, so the list is
        // not empty here. For a first room with script "yb3", the call's script has to be "yb3r"
        // or hold one of the other parts.
        const bool isRead = call.script == rooms.front()->ScriptName() + "r" || HoldsAnyOf(call.script, kOtherIncoming);
        return testing || (isRead && std::ranges::count(heardCalls, call) > 0);
    });
}

Calls OutgoingCalls(const Chatrooms& rooms, const LifeTimeCalls& heard, bool testing) {
    // The day's name comes from the first room, so an empty list has to end here.
    if (rooms.empty()) return {};
    const std::string day = rooms.front()->ScriptName();
    const auto wasPlaced = [&](const Call& call) {
        // A "c" script of the day counts if its section is in the late table. An "r" script counts
        // only if its section is also absent from the normal table, so a section in both is not
        // taken for an outgoing call.
        const bool isLate = IsWindow(PHONE::LATE_SECTIONS, day, call.section);
        return HoldsAnyOf(call.script, kOtherOutgoing) || (isLate && call.script == day + "c") ||
               (isLate && call.script == day + "r" && !IsWindow(PHONE::NORMAL_SECTIONS, day, call.section));
    };
    return Listed(testing ? EveryLateCall(day) : CallsOf(heard), [&](const Call& call) {
        return (testing || wasPlaced(call)) && std::ranges::any_of(rooms, [&](const ChatroomPtr& room) {
                   // The call must also belong to a room on show, by the script or the late script
                   // of its incoming call. A room without one cannot match.
                   const auto& incoming = room->PhoneCall;
                   return incoming && (call.script == incoming->Script || call.script == incoming->LateScript);
               });
    });
}

std::string GetParticipationName(const std::string& section) {
    const auto parts = Text::Split(section, '_');
    // The third part names the caller, so "1_2_ja" gives "ja". A shorter section gives its first
    // letter, "j" for "j3", and an empty one gives an empty name.
    return parts.size() > 2 ? parts[2] : section.substr(0, 1);
}

std::string ChangeIdToTile(const Call& call, const std::vector<std::string>& titleLines, const std::string& language) {
    using Localization::Translation;
    const bool isAsian = language == "ko-KR" || language == "zh-TW";
    // Columns count from 0, so Korean and zh-TW read the third field, English the fourth and other
    // languages the fifth.
    const size_t column = isAsian ? 2 : language == Constants::LOCALE::ENGLISH ? 3 : 4;
    const auto line = std::ranges::find_if(titleLines, [&](const std::string& text) {
        return Text::Contains(text, call.section) && Text::Contains(text, call.script);
    });
    if (line != titleLines.end()) {
        const auto fields = Text::Split(*line, ';');
        // A line with too few fields does not end the search for a title; the caller's name below
        // is used instead.
        if (column < fields.size()) return Text::Trim(fields[column]);
    }

    const auto parts = Text::Split(call.section, '_');
    if (parts.size() < 3) return call.section;
    return Translation::Get("name." + parts[2]) + (isAsian ? Translation::Get("general.absensce_call_title") : "");
}

}  // namespace Nimbra::ExtraCallHistoryList
