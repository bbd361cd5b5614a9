/*
 * Prepares the current slot to begin at a chosen route and day, as if the earlier rooms had been
 * played. A common skip resets the start time, adds finished records for the skipped rooms, then
 * gives guests and hearts through the shared pending store. The Ivrel start only sets route and
 * day and adds a few available records. The static route steers the choice of rooms, guests and
 * hearts, so it has to be set before any of them is looked up.
 */
#include "progress/cloud/sub_manager/skip_route_system.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/threading/main_thread.h"
#include "platform/action.h"
#include "progress/append.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "story_tables/config/arbiter.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Cloud::SubManager {

namespace {

using ChatroomList::Chatrooms;
using DataModel::eChatRoom;
using DataModel::eDays;
using DataModel::NXDataTable;
using Platform::Action;
using Threading::MainThread;
using Pending = Storage::Temporary::Arbiter;
using RoomResolver = ChatroomList::ListResolver;
namespace ROUTES = Constants::ROUTES;

/// The hearts that the skipped days would have given.
struct HeartGrant {
    const char* route;
    const char* goodCode;
    int good;
    const char* badCode;
    int bad;
};

// A route that matches no row gets no hearts. Route "h" gets 93 under code "h" and 5 under "hb";
// route "x" shares the codes and amounts of "u".
constexpr HeartGrant kHeartGrants[]{
    {"h", "h", 93, "hb", 5}, {"g", "g", 57, "gb", 1}, {"s", "s", 101, "sb", 5}, {"y", "y", 69, "yb", 6},
    {"j", "j", 65, "jb", 0}, {"v", "v", 82, "vb", 0}, {"u", "u", 66, "ub", 7},  {"x", "u", 66, "ub", 7},
};

bool IsAnotherStory() { return ROUTES::ANOTHER_STORY_GROUP.Contains(SkipRouteSystem::route); }

// Sets the static route as well as the slot's, since the helpers read the static one. Callers must
// have checked that the player has a current slot.
void StartOnDay(Client::Player& player, const std::string& route, int day) {
    SkipRouteSystem::route = route;
    Save::SaveState& slot = *player.CurrentSaveState;
    slot.Route = route;
    slot.Day = day;
    slot.InitNewStartTime(player.User->GetTimeZone());
    // The shift is relative to the fresh start time set just above: day 5 gives -4, day 1 gives 0.
    slot.UpdateGameStartTime(1 - day);
}

void InviteSkippedGuests(Client::Player& player) {
    for (const auto& name : SkipRouteSystem::GetSkipTargetGuestArray())
        Pending::AddGuest(Config::Arbiter::GetGuestIndexByName(name));
    // Popping takes whatever the pending store holds, so it must have been empty before the loop
    // or other guests would be invited too.
    EmailSystem::InviteGuests(player, Pending::PopGuests());
}

void GrantSkippedHearts(Client::Player& player) {
    for (const HeartGrant& grant : kHeartGrants) {
        if (SkipRouteSystem::route != grant.route) continue;
        Pending::AddHeart("", grant.goodCode, grant.good);
        Pending::AddHeart("", grant.badCode, grant.bad);
    }
    player.IncrementHearts(Pending::PopHearts());
}

}  // namespace

// Without a player or a slot this returns before any change, and success is not queued.
void SkipRouteSystem::DoCommonRouteSkip(const std::string& targetRoute, const Action& success) {
    if (!Manager::Player || !Manager::Player->CurrentSaveState) return;
    Client::Player& player = *Manager::Player;
    player.CurrentSaveState->IsRouteSkipped = true;
    StartOnDay(player, targetRoute, START_DAY);
    AddSkippedScriptData();

    // Drops hearts and guests left from earlier play; otherwise the two grants below would pop
    // them together with their own.
    Pending::Clear();
    InviteSkippedGuests(player);
    GrantSkippedHearts(player);
    Pending::Clear();
    MainThread::EnqueueAction(success);
}

// Needs the route to be set and Manager::Player to exist. The heart flags are set because
// GrantSkippedHearts gives the hearts of these days as one sum, not room by room.
void SkipRouteSystem::AddSkippedScriptData() {
    for (const auto& room : GetFirst4DaysChatrooms()) {
        Manager::Player->AppendScript(std::make_shared<Save::Script>(Save::Script{
            .Name = room->ScriptName(),
            .Section = room->Section,
            .StorySection = room->StorySection,
            .Seen = true,
            .HeartsApplied = true,
            .VNHeartsApplied = true,
            .Forfeited = true,
            .HasPassedCheckpoint = room->HasRouteCheckpoint(),
            .HasReceivedCall = true,
        }));
    }
}

std::vector<std::string> SkipRouteSystem::GetSkipTargetGuestArray() {
    using GuestType = NXDataTable::eGuestType;
    // Tested first, so an Another Story route never reaches the casual or deep choice.
    if (IsAnotherStory()) return NXDataTable::GetGuestListByType(GuestType::AsCommon);
    return NXDataTable::GetGuestListByType(IsCasual() ? GuestType::Casual : GuestType::Deep);
}

// Builds the list in story order, prologue before days. A casual route gets PROLOGUE_NEW and the
// COMMON1 days, another route outside Another Story gets the COMMON2 days.
Chatrooms SkipRouteSystem::GetFirst4DaysChatrooms() {
    Chatrooms rooms = NXDataTable::GetChatroom(IsAnotherStory() ? eChatRoom::PROLOGUE_AS : eChatRoom::PROLOGUE_NEW);
    eDays days = IsCasual() ? eDays::COMMON1 : eDays::COMMON2;
    if (IsAnotherStory()) {
        // Only the first prologue room is kept. The size test matters for an empty list, where
        // resize(1) would add an element that stands for no room.
        if (rooms.size() > 1) rooms.resize(1);
        if (route == ROUTES::UNKNOWN) Append(rooms, NXDataTable::GetChatroom(eChatRoom::COMMON3_3_UNKNOWN_GOOD));
        days = eDays::COMMON3;
    }
    for (const auto& day : NXDataTable::GetDay(days)) Append(rooms, RoomResolver::GetChatrooms(day, false, true));
    return rooms;
}

bool SkipRouteSystem::IsCasual() { return Constants::NAMES::CASUAL_STORY_CHARACTERS.Contains(route); }

void SkipRouteSystem::IvrelAfterFirstStartSkipDay(const Action& success) {
    if (!Manager::Player || !Manager::Player->CurrentSaveState) return;
    StartOnDay(*Manager::Player, ROUTES::IVREL, IVREL_START_DAY);
    AddIvrelAfterCloudScript();
    Pending::Clear();
    MainThread::EnqueueAction(success);
}

void SkipRouteSystem::AddIvrelAfterCloudScript() {
    for (const auto& room : NXDataTable::GetChatroom(eChatRoom::IVREL_AFTER_1)) {
        // Rooms that already have a record are passed over, so a second call adds no duplicates.
        if (!room->ArchiveScript || Manager::Player->GetCloudScriptByChatroom(room)) continue;
        const Save::Script script{.Name = room->ScriptName(),
                                  .Section = room->Section,
                                  .StorySection = room->StorySection,
                                  .ForceAvailable = true};
        // The record is built before this test because the participation check is asked of the
        // record, not of the room. Other rooms get no record here.
        if (script.Name == Config::IvrelAfter::RouteScriptFileName::PROLOGUE ||
            script.IsIvrelAfterForceParticipation()) {
            Manager::Player->AppendScript(std::make_shared<Save::Script>(script));
        }
    }
}

}  // namespace Nimbra::Cloud::SubManager
