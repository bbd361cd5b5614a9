/*
 * Builds rooms, parties, story branches and days out of table rows, and finds the scripts they
 * play. A day list starts at GetDay, which asks GetChatroom for the rooms of each day and
 * GetPartialDays for its route variants; both end in CreateRoom, which attaches script and
 * branches. Two results are kept between calls: finished day lists in `_DayDic` and closing rooms
 * in `_LastChatroomDic`. Other rooms are built anew for each call, while scripts are shared
 * objects from the table. The tables must be loaded before any of this gives results.
 */
#include "foundation/data_model/nx_data_table.h"

#include "foundation/chatroom_list/partyroom.h"
#include "foundation/chatroom_list/story_branch.h"
#include "foundation/data_model/row_lookup.h"
#include "foundation/day_list/day.h"
#include "platform/text.h"

namespace Nimbra::DataModel {

namespace Text = Platform::Text;
using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using ChatroomList::Partyroom;
using ChatroomList::StoryBranch;

// Makes the room alone. A party that follows it is a separate entry, which GetChatroom and
// GetChatroomArray add after it. The script is null when its key is unknown.
ChatroomPtr NXDataTable::CreateRoom(const ChatroomModel& o) {
    return Chatroom::Make(GetDialogueScript(o._DialogueScript), o._Section, o._StartTime,
                          {
                              .participants = GetSplitData(o._Participants),
                              .lateParticipants = GetSplitData(o._LateParticipants),
                              .title = GetNullOrText(o._Title),
                              .incomingCallSection = GetNullOrText(o._IncomingCallSection),
                              .storyTitle = GetNullOrText(o._StoryTitle),
                              .storyParticipants = GetSplitData(o._StoryParticipants),
                              .onHackerEffect = GetBool(o._OnHackerEffect),
                              .routeCheckpoint = GetNullOrText(o._RouteCheckpoint),
                              .storyBranches = GetStoryBranch(GetBool(o._HasStoryBranches) ? o._Chatroom : ""),
                              .absentIncomingCallSection = GetNullOrText(o._AbsentIncomingCallSection),
                              .ignoreAbsentPrticipants = GetBool(o._IgnoreAbsentPrticipants),
                              .singleVNIncommingCall = GetBool(o._SingleVNIncommingCall),
                              .chatListButtonType = o._ChatRoomListButtonType,
                              .groupId = o._GroupId,
                              .chatRoomName = o._Chatroom,
                          });
}

std::vector<std::shared_ptr<StoryBranch>> NXDataTable::GetStoryBranch(const std::string& chatroom) {
    std::vector<std::shared_ptr<StoryBranch>> branches;
    for (const auto& row : _StoryBranchList) {
        if (row.Chatroom != chatroom) continue;
        branches.push_back(std::make_shared<StoryBranch>(row.Route, row.Title, GetDialogueScript(row.Script),
                                                         GetNullOrText(row.IncomingCallSection)));
    }
    return branches;
}

std::shared_ptr<Partyroom> NXDataTable::GetPartyRoom(const std::string& parentName) {
    const auto* row = FindRow(_PartyroomList, &PartyroomModel::ParentName, parentName);
    if (!row) return nullptr;
    return std::make_shared<Partyroom>(row->Section, row->StartTime, row->OpenTime,
                                       GetDialogueScript(row->NormalEnding), GetDialogueScript(row->GoodEnding));
}

Chatrooms NXDataTable::GetChatroom(const std::string& roomName) {
    Chatrooms rooms;
    for (const auto& row : ValueOrEmpty(_ChatroomDic, roomName)) {
        rooms.push_back(CreateRoom(row));
        // The flag alone is not enough: if the party table has no row for this chatroom, the
        // pointer is null and only the room is listed.
        if (const auto party = GetBool(row._HasPartyroom) ? GetPartyRoom(row._Chatroom) : nullptr) {
            // The party takes the number after its room's: a room of group 4 is followed by a
            // party of group 5.
            party->GroupId = row._GroupId + 1;
            rooms.push_back(party);
        }
    }
    return rooms;
}

Chatrooms NXDataTable::GetChatroom(eChatRoom roomName) { return GetChatroom(ToString(roomName)); }

// Builds the whole group and then searches it, so the returned room is a fresh one on each call.
// Rooms without a script are passed over before the name is read.
ChatroomPtr NXDataTable::GetChatroom(eChatRoom roomName, const std::string& scriptName) {
    for (const auto& room : GetChatroom(roomName)) {
        if (room->ArchiveScript && room->ArchiveScript->Name == scriptName) return room;
    }
    return nullptr;
}

ChatroomPtr NXDataTable::GetChatroomForScriptName(const std::string& scriptName) {
    const auto* rows = _ChatroomScriptDic.Find(scriptName);
    // The script index only names the group; the room comes from the front of that group. If the
    // script plays in a group's third room, the first room is returned, which may play another
    // script. `at` relies on both maps having been filled from the same rows.
    return rows ? CreateRoom(_ChatroomDic.at(rows->front()._Chatroom).front()) : nullptr;
}

Chatrooms NXDataTable::GetChatroomArray(const std::string& scriptName) {
    Chatrooms rooms;
    for (const auto& row : ValueOrEmpty(_ChatroomScriptDic, scriptName)) {
        rooms.push_back(CreateRoom(row));
        if (const auto party = GetBool(row._HasPartyroom) ? GetPartyRoom(row._Chatroom) : nullptr)
            rooms.push_back(party);
    }
    return rooms;
}

// Sections are compared as numbers, since as text "9" would come after "10". With sections 9, 10
// and 10 the third row wins, because `>=` lets the later of equals replace the earlier. Parties
// are not considered.
ChatroomPtr NXDataTable::GetLastChatRoom(const std::string& roomName) {
    const ChatroomModel* last = nullptr;
    for (const auto& row : ValueOrEmpty(_ChatroomDic, roomName)) {
        // `last` is read after the loop, so ValueOrEmpty has to hand out the stored rows and not a
        // temporary copy of them.
        if (!last || Text::ParseInt(row._Section) >= Text::ParseInt(last->_Section)) last = &row;
    }
    return last ? CreateRoom(*last) : nullptr;
}

bool NXDataTable::IsLastChatroom(const std::string& route, const ChatroomPtr& chatroom) {
    // Only the asked route is put in lower case, so the table has to hold its routes that way.
    // With several rows for one route the last counts.
    const auto info = std::ranges::find(_LastChatroomInfos.rbegin(), _LastChatroomInfos.rend(), Text::ToLower(route),
                                        &LastChatroomInfo::Route);
    if (!chatroom || info == _LastChatroomInfos.rend()) return false;
    // The room asked about comes from a day; the one kept here belongs to none. Every room that a list shows is asked
    // about, so the last one is built once, not once a question.
    auto [kept, added] = _LastChatroomDic.try_emplace(info->Chatroom);
    // A closing chatroom without rows leaves a null here. It stays in the map, so the answer is
    // false from then on without another build.
    if (added) kept->second = GetLastChatRoom(info->Chatroom);
    return kept->second && kept->second->EqualsIgnoringDay(*chatroom);
}

// Builds a list on the first request and then returns the stored one. The returned reference stays
// valid while other lists are added, because `std::map` does not move its entries. Callers share
// the same Day objects, so a change made through one is seen by all.
const DayList::Days& NXDataTable::GetDay(eDays dayName) {
    static const DayList::Days none;
    if (const auto cached = _DayDic.find(dayName); cached != _DayDic.end()) return cached->second;

    DayList::Days days;
    for (const auto& row : _DayList) {
        if (row.Dayname != ToString(dayName)) continue;
        auto parts = GetBool(row.HasPartialDay) ? GetPartialDays(row.Chatroom, row.DayNum) : DayList::PartialDays();
        days.push_back(std::make_shared<DayList::Day>(row.DayNum, GetChatroom(row.Chatroom), std::move(parts)));
    }
    // An empty result is not stored, so a request made before the tables are loaded does not block
    // a later, successful one.
    if (days.empty()) return none;
    return _DayDic[dayName] = std::move(days);
}

DayList::PartialDays NXDataTable::GetPartialDays(const std::string& parentChatroom, int dayNum) {
    DayList::PartialDays parts;
    for (const auto& row : _PartialDayList) {
        // Both columns must fit, because one chatroom name can stand under several day numbers
        // with different variants.
        if (row.ParentDay != parentChatroom || row.ParentDayNum != dayNum) continue;
        auto rooms = GetChatroom(row.Chatrooms);
        // A variant without rooms is left out, so a partial day in the list has at least one room.
        if (rooms.empty()) continue;
        parts.push_back(
            std::make_shared<DayList::PartialDay>(row.Route, std::move(rooms), GetSplitData(row.OtherRoutes)));
    }
    return parts;
}

// Looks up the room's group name over all day lists, whatever their Dayname. A null room also
// gives 0.
int NXDataTable::GetDay(const ChatroomPtr& chatroom) {
    const auto* row = chatroom ? FindRow(_DayList, &DayModel::Chatroom, chatroom->ChatRoomName) : nullptr;
    return row ? row->DayNum : 0;
}

std::shared_ptr<Archive::Script> NXDataTable::GetDialogueScript(const std::string& script) {
    return ValueOrEmpty(_DialogueScriptDicByTypeDic, script);
}

std::shared_ptr<Archive::Script> NXDataTable::GetDialogueScript(eScritpDialogue script) {
    return GetDialogueScript(ToString(script));
}

std::string NXDataTable::GetDialogueScriptByType(eType type, const std::string& scriptName) {
    // Indexed by the value of eType, so the order must follow that enum: christmas is 2 and picks
    // the third name. A new type needs its name added here at the same place.
    static constexpr const char* typeNames[] = {"none", "route", "christmas"};
    const auto& rows = ValueOrEmpty(_DialogueScriptDicByType, typeNames[static_cast<int>(type)]);
    const auto* row = FindRow(rows, &DialogueScriptModel::_Name, scriptName);
    return row ? row->_Route : std::string();
}

bool NXDataTable::HasChristmasEnding(const std::string& scriptName) {
    // The row pointer becomes the answer: any row of that name under "christmas" gives true.
    return FindRow(ValueOrEmpty(_DialogueScriptDicByType, "christmas"), &DialogueScriptModel::_Name, scriptName);
}

// Searches type by type in the map's order, so a route present under two types gives the script of
// the earlier one. It returns the `_Script` key, where GetDialogueScriptByType returns the
// `_Route` cell.
std::string NXDataTable::GetDialogueScriptByRoute(const std::string& route) {
    for (const auto& [type, rows] : _DialogueScriptDicByType) {
        if (const auto* row = FindRow(rows, &DialogueScriptModel::_Route, route)) return row->_Script;
    }
    return {};
}

}  // namespace Nimbra::DataModel
