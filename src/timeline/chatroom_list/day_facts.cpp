/*
 * Takes a snapshot of the selected day from the save, the game clock and the room data, so that
 * the list can be planned from plain values. Each room is turned into facts separately, with a
 * look at the room that follows it, and then the facts of the whole day are added. The other
 * functions answer single questions about progress: whether a checkpoint may be passed, and
 * whether the Christmas story or the hacker chapter has reached a certain point.
 */
#include "timeline/chatroom_list/day_facts.h"

#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/story_constants.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "progress/time_zone/tracker.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::ChatroomList {
namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using Control::Special;

// The checkpoint test comes first, so a dummy checkpoint room is a BareCheckpoint even if it also
// has a story and no title. A room with nothing after it counts as Ordinary.
RoomFacts::Successor SuccessorOf(const ChatroomPtr& room) {
    const auto next = ListResolver::GetNextChatroomOfChatroom(room);
    if (next && next->HasRouteCheckpoint() && next->CheckDummyChatroom()) return RoomFacts::Successor::BareCheckpoint;
    return next && next->Title.empty() && next->HasStoryMode() ? RoomFacts::Successor::StoryOnly
                                                               : RoomFacts::Successor::Ordinary;
}

RoomFacts FactsOf(const ChatroomPtr& room) {
    RoomFacts facts;
    facts.startHour = room->GetStartHour();
    facts.leadsToCheckpoint = room->NextChatroomIsCheckPoint;
    facts.isRouteEnd = Config::Arbiter::IsLastChatroom(Manager::GetCurrentRoute(), room);
    if (const auto party = std::dynamic_pointer_cast<Partyroom>(room)) {
        facts.isParty = true;
        facts.partyHasOpened =
            party->HasOpenTimePassed(TimeZone::Tracker::GetLocalGameTime(true), Manager::CalculateElapsedDays(true));
        // A party keeps the defaults of all the fields below, such as hasChat = true and seen =
        // false, so isParty has to be tested before those are read.
        return facts;
    }

    facts.hasChat = room->HasNormalMode();
    facts.hasStory = room->HasStoryMode();
    facts.isStoryPlaceholder = room->IsDummyStoryChatroom();
    // Both marks are needed: a script named as an ending with section "12-1" is a branch, with
    // section "12" it is not.
    facts.isEndingBranch = Text::Contains(room->ScriptName(), "ending") && Text::Contains(room->Section, "-");
    facts.checkpoint = room->RouteCheckpoint;
    facts.successor = SuccessorOf(room);
    // Looked up only for a StoryOnly successor; for other rooms false says nothing about their
    // start time.
    facts.isLastOpen = facts.successor == RoomFacts::Successor::StoryOnly && room->IsLastAvalibleChatroom();

    facts.hasScript = room->ArchiveScript != nullptr;
    const auto record = Manager::Player->GetCloudScriptByChatroom(room);
    facts.seen = Manager::Player->HasSeenChatroom(room);
    facts.storySaved = DialogueScriptSystem::VnScriptHasBeenSaved(record);
    // The record may be null; such a room is neither reopened nor past its checkpoint.
    facts.reopened = record && record->ForceAvailable;
    facts.checkpointPassed = record && record->HasPassedCheckpoint;
    return facts;
}

}  // namespace

DayFacts GatherDayFacts(const Chatrooms& rooms) {
    DayFacts day;
    std::ranges::transform(rooms, std::back_inserter(day.rooms), FactsOf);
    // Parties are left out, so a next day that has only parties open does not count as open.
    day.nextDayIsOpen =
        !ListResolver::FilterOutParty(ListResolver::GetChatrooms(DayList::ListResolver::NextDay, false, true)).empty();
    day.showsLockedPlaceholders = Special::IsIvrelAfterRoute() || !Special::CheckSpecialRoute();
    day.allSeen = DialogueScriptSystem::HasSeenAllChatrooms(rooms, false);
    return day;
}

bool HasSeenTodaysRooms(const Chatroom& checkpointRoom, const Chatrooms& rooms, const Chatrooms& earlierRooms) {
    // The after story's checkpoints also wait for the rooms behind them.
    const bool stopAtCheckpoint = !Text::Contains(checkpointRoom.RouteCheckpoint, Constants::ROUTES::CHECKPOINT::AB);
    return DialogueScriptSystem::HasSeenAllChatrooms(rooms, stopAtCheckpoint) &&
           DialogueScriptSystem::HasSeenAllChatrooms(earlierRooms, true);
}

bool SetSpecialRouteChristmasRoute() {
    const std::string route = Manager::GetCurrentRoute();
    if (Special::CheckSpecialRoute() || !Special::IsChristmasRoute(route)) return false;
    const int thisDay = Manager::Player->GetThisDay();
    const auto days = DayList::ListResolver::GetDays(true);
    const auto openRooms = ListResolver::GetAvailableChatrooms(true);
    if (thisDay < Constants::DAYS_LIMIT::CHRISTMAS_MAX_DAY || days.empty() || openRooms.empty()) return false;

    const std::string& section = openRooms.back()->Section;
    // Days count from 1 and the index from 0. The clamp keeps a player who is past the last day on
    // that day: day 14 of 11 reads index 10.
    for (const auto& part : days[std::min<size_t>(thisDay, days.size()) - 1]->PartialDays) {
        if (part->Route != route || part->Chatrooms.empty()) continue;
        // The first part of this route that has rooms decides alone. An open section "10" is
        // compared with the part's first room, a section "9" with its last.
        return section == (Text::Contains(section, "10") ? part->Chatrooms.front() : part->Chatrooms.back())->Section;
    }
    return false;
}

bool IsHackerChapterRunning() {
    // A reference to the shared list, so the search result is kept for later calls; an empty
    // result is searched for again. With a single room, first and last are the same and the answer
    // is false.
    auto& rooms = DayList::ListResolver::HackerRooms;
    if (rooms.empty()) rooms = DayList::ListResolver::FindHackerChatrooms();
    return !rooms.empty() && Manager::Player->HasSeenChatroom(rooms.front()) &&
           !Manager::Player->HasSeenChatroom(rooms.back());
}

}  // namespace Nimbra::ChatroomList
