/*
 * Compares the slot's route and day with the last script that counts as progress, and rewrites the
 * slot when told to. GetLastScript picks the evidence, FindGameRoute and FindGameDay turn its name
 * into a route and a day number, and FindChatroom finds the room whose start time helps to set the
 * new game start. The shared state is Manager::Player, whose slot is changed in place and then
 * stored.
 */
#include "progress/cloud/data_fix_moderator.h"

#include <algorithm>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "game_flow/control/route.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/sub_manager/play_time_system.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using ChatroomList::ChatroomPtr;
using Control::Route;
using Control::UserInterface;
using DataModel::eDays;
using DataModel::NXDataTable;
using TimeZone::Tracker;
using RoomResolver = ChatroomList::ListResolver;
namespace ROUTES = Constants::ROUTES;

// Exact route codes. For a route not listed, GetRouteDays gives no days, so FindChatroom finds no
// room.
constexpr std::pair<const char*, eDays> kRouteDays[]{
    {"c1", eDays::COMMON1}, {"c2", eDays::COMMON2}, {"h", eDays::TORVANE}, {"g", eDays::DRAV},
    {"s", eDays::CORVIN},   {"y", eDays::PELLARO},  {"j", eDays::MIRELKA}};

// The first table that holds the script decides its day, so one found in both COMMON1 and
// COMMON1_BAD takes its number from COMMON1.
constexpr eDays kScanOrder[]{eDays::COMMON1, eDays::COMMON1_BAD, eDays::COMMON2, eDays::COMMON2_BAD, eDays::PELLARO,
                             eDays::MIRELKA, eDays::DRAV,        eDays::TORVANE, eDays::CORVIN};

bool Plays(const ChatroomPtr& room, const std::string& scriptName) {
    return std::ranges::any_of(room->PlayableScriptNames(),
                               [&](const auto& name) { return Text::EqualsIgnoreCase(name, scriptName); });
}

// A party room matches on the script name alone; any other room needs the same section too.
bool IsRoomOf(const ChatroomPtr& room, const Save::Script& script) {
    return Plays(room, script.Name) && (room->AsParty() || room->Section == script.Section);
}

// With more than one script stored, GetLastScript has one to return, so code that asks this first
// uses the result without a null check.
bool HasEnoughToJudge() {
    return Manager::Player && Manager::Player->CurrentSaveState && Manager::Player->Scripts.size() > 1;
}

// Manager::Player is dereferenced unchecked, so callers test it first.
void StoreRepairedState() {
    Prompts::ShowOverlay("loading.save_data");
    Manager::Player->Store({Storage::Persistent::SaveFile::SaveState}, UserInterface::SoftLoadingViewOblirerate);
}

}  // namespace

bool DataFixModerator::HasFourthDayCorruptSaveState() {
    if (!HasEnoughToJudge()) return false;
    const auto last = GetLastScript();
    const std::string route = Manager::GetCurrentRoute();
    // Holds only while the route is still one of the two common ones; once it has moved on, the
    // same script reports nothing.
    return (Text::Contains(last->Name, "c13") || Text::Contains(last->Name, "c23")) && last->HasPassedCheckpoint &&
           (route == ROUTES::COMMON_1 || route == ROUTES::COMMON_2);
}

void DataFixModerator::FixFourthDayCorruptSaveState() {
    const auto rooms = RoomResolver::GetAvailableChatrooms(true);
    // With no available room, nothing is changed or stored.
    if (rooms.empty() || !Manager::Player) return;
    Route::SetRouteFromCheckpoint(*Manager::Player, rooms.back(), std::make_shared<Save::Script>());
    StoreRepairedState();
}

bool DataFixModerator::HasCorruptSaveSate() {
    if (!HasEnoughToJudge()) return false;
    const std::string name = GetLastScript()->Name;
    const std::string route = FindGameRoute(name);
    // GetLastScript can fall back to the first-day script, which is not used as evidence. A route
    // that agrees ends the check here, before any days are compared.
    if (name == Constants::SCRIPT::BASE::FIRST_DAY || route == Manager::GetCurrentRoute()) return false;
    // Three open days against a script of day 5 is a mismatch, since 3 < 5.
    return SubManager::PlayTimeSystem::CalculateRoomDaysOpen() < FindGameDay(name) ||
           !Manager::Player->IsSameRoute(route);
}

void DataFixModerator::FixCorruptSaveState() {
    if (!Manager::Player || !Manager::Player->CurrentSaveState) return;
    if (HasEnoughToJudge()) {
        const auto last = GetLastScript();
        const std::string route = FindGameRoute(last->Name);
        const auto room = FindChatroom(*last);
        const bool opensLaterToday = room && room->StartTime > Tracker::GetLocalGameTime().TimeOfDay();

        Save::SaveState& slot = *Manager::Player->CurrentSaveState;
        if (!Manager::Player->IsSameRoute(route)) slot.Route = route;
        slot.Day = FindGameDay(last->Name);
        // For a day 5 script whose room starts at 21:00, a game time of 15:00 passes 5 and 22:00
        // passes 4. A room that was not found counts as already started. Day is assigned first
        // because this line reads it.
        slot.RealignGameStartTimeToDay(opensLaterToday ? slot.Day : slot.Day - 1);
    }
    // Runs even when there was too little to judge, and then stores the slot as it stands.
    StoreRepairedState();
}

std::shared_ptr<Save::Script> DataFixModerator::GetLastScript() {
    if (!Manager::Player || Manager::Player->Scripts.empty()) return nullptr;
    const auto& scripts = Manager::Player->Scripts;
    // Searches from the back and settles for the first script when none qualifies, so a list with
    // entries gives a result.
    const auto last = std::find_if(scripts.rbegin(), scripts.rend(),
                                   [](const auto& script) { return IsPossibleToPass(script->Name); });
    return last == scripts.rend() ? scripts.front() : *last;
}

bool DataFixModerator::IsPossibleToPass(const std::string& scriptName) {
    return scriptName != Constants::SCRIPT::BASE::FIRST_DAY && !Text::Contains(scriptName, "se") &&
           !Text::Contains(scriptName, "ae");
}

std::string DataFixModerator::FindGameRoute(const std::string& scriptName) {
    const std::string listed = NXDataTable::GetDialogueScriptByType(NXDataTable::eType::route, scriptName);
    const std::string current = Manager::GetCurrentRoute();
    // A COMMON_1 script met on COMMON_2 keeps the current route, so HasCorruptSaveSate does not
    // report it. A script with no listed route does the same.
    return listed.empty() || (listed == ROUTES::COMMON_1 && current == ROUTES::COMMON_2) ? current : listed;
}

int DataFixModerator::FindGameDay(const std::string& scriptName) {
    for (const eDays days : kScanOrder) {
        if (const auto number = ScanDays(NXDataTable::GetDay(days), scriptName)) return *number;
    }
    return 1;
}

DayList::Days DataFixModerator::GetRouteDays(const std::string& route) {
    for (const auto& [code, days] : kRouteDays) {
        if (route == code) return NXDataTable::GetDay(days);
    }
    return {};
}

std::optional<int> DataFixModerator::ScanDays(const DayList::Days& days, const std::string& scriptName) {
    for (const auto& day : days) {
        const bool inOwnRooms =
            std::ranges::any_of(day->Chatrooms, [&](const auto& room) { return Plays(room, scriptName); });
        if (inOwnRooms || IsInPartialDays(day->PartialDays, scriptName)) return day->Number;
    }
    return std::nullopt;
}

bool DataFixModerator::IsInPartialDays(const DayList::PartialDays& partialDays, const std::string& scriptName) {
    return std::ranges::any_of(partialDays, [&](const auto& part) {
        return std::ranges::any_of(part->Chatrooms, [&](const auto& room) { return Plays(room, scriptName); });
    });
}

ChatroomPtr DataFixModerator::FindInPartialChatroom(const DayList::PartialDays& partialDays,
                                                    const Save::Script& script) {
    for (const auto& part : partialDays) {
        for (const auto& room : part->Chatrooms) {
            if (IsRoomOf(room, script)) return room;
        }
    }
    return nullptr;
}

ChatroomPtr DataFixModerator::FindChatroom(const Save::Script& script) {
    for (const auto& day : GetRouteDays(FindGameRoute(script.Name))) {
        for (const auto& room : day->Chatrooms) {
            if (IsRoomOf(room, script)) return room;
        }
        // This test ignores the section. The first day whose partial days hold the name ends the
        // search, so the result is null if no room there matches the section as well.
        if (IsInPartialDays(day->PartialDays, script.Name)) return FindInPartialChatroom(day->PartialDays, script);
    }
    return nullptr;
}

}  // namespace Nimbra::Cloud::Client
