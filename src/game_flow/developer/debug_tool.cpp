/*
 * Drives a developer's overlay that reports on the current slot and changes it in memory. Start
 * binds the buttons, and Bind wraps each action so that the displayed state is renewed after it.
 * Actions on the slot pass through HasSlot first, because the helpers follow the player and save
 * state pointers without a test. A jump to a room marks the rooms on the way as seen and then
 * moves the game clock to the start of the target.
 */
#include "game_flow/developer/debug_tool.h"

#include <fnmatch.h>

#include <cmath>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "game_flow/control/game_play.h"
#include "game_flow/developer/heart_rows.h"
#include "interface/control/user_interface.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"

NIMBRA_COMPONENT(Nimbra::Control::DebugTool)

namespace Nimbra::Control {

using ChatroomList::Chatroom;
using ChatroomList::ListResolver;
using Cloud::Manager;
using TimeZone::Tracker;
namespace Log = Platform::Log;
namespace Text = Platform::Text;

namespace {

// Evaluated from left to right, so the save state is looked at only once the player is known to
// exist.
bool HasSlot() { return Manager::IsLoggedIn() && Manager::Player && Manager::Player->CurrentSaveState; }

// Call only after HasSlot has returned true.
Cloud::Save::SaveState& Slot() { return *Manager::Player->CurrentSaveState; }

// Text that is not a number counts as 0, which skips no minutes and which SkipDaysAndSection
// refuses as a day.
int NumberIn(const Platform::InputField& input) { return Text::ParseInt(input.Text()).value_or(0); }

void MarkSeen(const Chatroom& room) {
    const auto known = Manager::Player->GetCloudScriptByChatroom(room);
    // A room without a script name has nothing to be recorded under, and a record already seen
    // keeps its values.
    if (room.ScriptName().empty() || (known && known->Seen)) return;

    // An unseen record is completed in place; only a new one is appended at the end, so the room
    // does not get a second record.
    const auto record = known ? known : std::make_shared<Cloud::Save::Script>();
    record->Name = room.ScriptName();
    record->Section = room.Section;
    record->StorySection = room.StorySection;
    // Hearts are flagged as applied although this function adds none to the totals.
    record->HasReceivedCall = record->Seen = record->HeartsApplied = record->VNHeartsApplied = record->Forfeited = true;
    record->IntentionalForfeited = record->ForceAvailable = false;
    if (room.HasRouteCheckpoint()) record->HasPassedCheckpoint = true;
    if (!known) Manager::Player->AppendScript(record);
}

void SetClockTo(const Chatroom& room) {
    const auto start = room.ConvertStartTimeToLocalDateTime(Manager::GetGameLocalStartTime());
    // Subtracts the clock's lead over the room's start. At 14:00 with a start at 16:30 the
    // difference is -150, so MinutesSkipped grows by 150; a start in the past lowers it instead.
    Slot().MinutesSkipped -= static_cast<int>(std::lround((Tracker::GetLocalGameTime() - start).TotalMinutes()));
}

void SkipDays() { Slot().UpdateGameStartTime(-1); }
void CleanCache() { AssetBundleSystem::AssetBundleManager::ClearCache(); }
void TurnOnTheTestMode() { GamePlay::InTestingMode = true; }
void TurnOnAprilFoolsTheme() { GamePlay::AprilFoolsDay = true; }
void ShowHeartInfoLog() { Log::Info("Hearts: {}", Manager::Player->Heart->ToString()); }
void ShowCurrentRouteLog() { Log::Info("Route: {}", Manager::GetCurrentRoute()); }

void ShowAvalibleChatroomLog() {
    for (const auto& room : ListResolver::GetAvailableChatrooms()) Log::Info("Open: {}", room->ToString());
}

}  // namespace

void DebugTool::Start() {
    hData = BindAll("heartRow");
    Bind("closeButton", [this] { Destroy(); });
    Bind("scriptsButton", [this] { OpenScene(Constants::LEVELS::SCRIPT_SELECT); });
    Bind("patternButton", [this] { OpenScene("RegexTest"); });
    Bind("cacheButton", CleanCache);
    Bind("testModeButton", TurnOnTheTestMode);
    Bind("aprilButton", TurnOnAprilFoolsTheme);

    Bind("cheatButton", [this] { OpenScene("Cheat"); });
    const std::pair<const char*, Platform::Action> onSlot[] = {
        {"routeButton", [this] { RouteChange(); }},
        {"heartsButton", [this] { RefreshHeartData(); }},
        {"minutesButton", [this] { SkipMinutesDebug(); }},
        {"roomButton", [this] { SkipToRoom(); }},
        {"dayButton", SkipDays},
        {"heartLogButton", ShowHeartInfoLog},
        {"routeLogButton", ShowCurrentRouteLog},
        {"roomLogButton", ShowAvalibleChatroomLog},
    };
    for (const auto& [button, operation] : onSlot) {
        // The slot is tested at each click and not once in Start, since the player can change
        // while the overlay is open. The action is copied because the array ends with Start.
        Bind(button, [operation = operation] {
            if (HasSlot()) operation();
        });
    }
    ShowState();
}

void DebugTool::Bind(const char* button, Platform::Action action) {
    // ShowState runs after the action, so the overlay reflects what the click has just changed.
    Self().Child(button).As<Platform::Button>().OnClick(Guard([this, action] {
        action();
        ShowState();
    }));
}

void DebugTool::ShowState() {
    Self().Set("hasSlot", HasSlot());
    // Leaves before the route, the clock or the hearts are read, as those need a slot.
    if (!HasSlot()) return stateText.SetText("Nobody is signed in");
    stateText.SetText(Text::Format("Route {0} · day {1} · {2}", Manager::GetCurrentRoute(),
                                   Manager::CalculateElapsedDays(), Tracker::GetLocalGameTime().Format("HH:mm")));
    Cheat::HeartRows::Show(hData, *Manager::Player->Heart);
}

void DebugTool::OpenScene(const char* scene) {
    // The active scene is not loaded a second time, but the overlay closes either way.
    if (Level::ActiveScene() != scene) Level::LoadScene(scene, true);
    Destroy();
}

void DebugTool::RouteChange() { Slot().Route = Self().Get("route").AsText(); }

void DebugTool::RefreshHeartData() { Cheat::HeartRows::ReadInto(hData, *Manager::Player->Heart); }

void DebugTool::SkipMinutesDebug() { Slot().MinutesSkipped += NumberIn(SkipMinutes); }

void DebugTool::SkipToRoom() {
    UserInterface::ShowAndGetSoftLoadingView("Debug data saves");
    const bool found = SkipDaysAndSection(NumberIn(DayNumber), NumberIn(SectionNumber));
    // Closed before the result is examined, so the loading view goes away on failure too.
    UserInterface::SoftLoadingViewCloseDown();
    if (!found) UserInterface::ShowPopupOK("No such room lies ahead.");
}

bool DebugTool::SkipDaysAndSection(int dayNumber, int sectionNumber) {
    if (dayNumber < 1) return false;
    const auto mint = ListResolver::GetMintChatroom();
    for (const auto& room : ListResolver::GetAllChatrooms()) {
        // Rooms that come before the mint room are passed over unmarked; the mint room itself is
        // not. Without a mint room, none counts as passed.
        const bool passed =
            mint && !room->Equals(mint) && room->IsPreviousDayAndSection(mint->Day, mint->ParseSection());
        // Goes on to the next room instead of stopping, so a later day does not end the search.
        // With the mint room at day 2, section 3, and day 4, section 1, as the target, marking
        // begins at day 2, section 3.
        if (passed || room->Day > dayNumber) continue;
        MarkSeen(*room);
        // The target has been marked as well by now; what remains is to set the clock to its
        // start.
        if (room->Day == dayNumber && room->ParseSection() == sectionNumber) {
            SetClockTo(*room);
            return true;
        }
    }
    return false;
}

void DebugTool::GetDirectoryFileNames(const std::filesystem::path& path, const std::string& filter) {
    constexpr int kNamesPerLine = 8;
    std::string list;
    int number = 0;
    for (const auto& file : Platform::Files::List(path)) {
        // fnmatch returns 0 for a match. The shell pattern is tested against the name with its
        // extension, whereas the list receives the stem alone.
        if (fnmatch(filter.c_str(), file.filename().c_str(), 0) != 0) continue;
        list += '"' + file.stem().string() + (number++ % kNamesPerLine == 0 ? "\",\n" : "\", ");
    }
    if (const auto written = Platform::Files::Write(path / "export.txt", list); !written)
        Log::Error("{}", written.Message);
}

}  // namespace Nimbra::Control
