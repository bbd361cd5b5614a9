/*
 * Answers how far the player has come with a room: checkpoint and story passed, room forfeited or
 * last available, which call follows and which story title shows. The answers combine the room's
 * own fields with the player's saved record and the resolver's list of available rooms.
 * Manager::Player may be null, so each use of it is guarded and has a fallback.
 */
#include "foundation/chatroom_list/chatroom.h"

#include <algorithm>

#include "foundation/chatroom_list/story_branch.h"
#include "foundation/config/route_constants.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"

namespace Nimbra::ChatroomList {

namespace {

using Cloud::Manager;

// Null when there is no player, so callers must test the record before reading it.
std::shared_ptr<Cloud::Save::Script> RecordOf(const Chatroom& room) {
    return Manager::Player ? Manager::Player->GetCloudScriptByChatroom(room) : nullptr;
}

bool StoryWasCommitted(const Chatroom& room) {
    const auto record = RecordOf(room);
    return record && Cloud::SubManager::DialogueScriptSystem::VnScriptHasBeenSaved(record);
}

}  // namespace

bool Chatroom::HasPassedRouteCheckpoint() const {
    // A room without a checkpoint counts as passed, even when nobody is logged in.
    if (!HasRouteCheckpoint()) return true;
    const auto record = Manager::IsLoggedIn() ? RecordOf(*this) : nullptr;
    return record && record->HasPassedCheckpoint;
}

bool Chatroom::HasPassedVN() const { return !HasStoryMode() || StoryWasCommitted(*this); }

std::shared_ptr<Phone::IncomingCall> Chatroom::ResolveIncomingCallByRoute(const std::string& route,
                                                                          bool HasAbsentIncomingCall) const {
    // A matching branch settles the answer, even if its call is null; the room's own calls are
    // then not considered.
    if (const auto* branch = FindBranch(route)) return branch->PhoneCall;
    // Without a player, the room counts as not participated in.
    if (AbsentPhoneCall && !(Manager::Player && Manager::Player->HasParticipatedInChatroom(*this)))
        return AbsentPhoneCall;
    return HasAbsentIncomingCall ? nullptr : PhoneCall;
}

bool Chatroom::IsLastAvalibleChatroom() const {
    const auto last = Manager::Player ? ListResolver::GetFinalAvailableChatroom() : nullptr;
    // Rooms are compared by StartTime alone.
    return last && last->StartTime == StartTime;
}

bool Chatroom::IsForfeited() const {
    const auto available = Manager::Player ? ListResolver::GetAvailableChatrooms() : Chatrooms();
    // The empty test must come first because back() needs an element. A room that starts earlier
    // but belongs to a later Day than the last available one is not forfeited.
    return !available.empty() && StartTime < available.back()->StartTime && available.back()->Day >= Day;
}

void Chatroom::RefreshStoryTitle() {
    if (!Manager::Player) return;
    const auto& route = RouteCheckStory.CurrentRoute;
    // In extra mode another route can count as the current one, but only if the room names a
    // route.
    const bool onRoute =
        Manager::GetCurrentRoute() == route || (Control::Extra::ExtraMode && !route.empty() &&
                                                Control::Route::ChristmasRouteClearCheck(Constants::NAMES::CORVIN));
    // On the route, its origin route must have been cleared; elsewhere a saved story is enough.
    const bool earned = onRoute
                            ? std::ranges::count(Manager::Player->ClearOriginRoutes, RouteCheckStory.OriginRoute) > 0
                            : StoryWasCommitted(*this);
    // The default goes in first, so a title that is no longer earned does not linger.
    StoryTitle = DefaultStoryTitle;
    if (earned) ForceTitleRefresh();
}

}  // namespace Nimbra::ChatroomList
