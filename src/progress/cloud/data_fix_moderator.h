/*
 * Static checks and repairs on the save state of Manager::Player, where a caller asks a Has method
 * first, because the matching Fix method does not repeat that check before it stores.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/timeline_fwd.h"
#include "progress/cloud/save/script.h"

namespace Nimbra::Cloud::Client {

/// Finds and repairs a save state whose route or day disagrees with the rooms that were played.
class DataFixModerator {
public:
    static bool HasFourthDayCorruptSaveState();
    static void FixFourthDayCorruptSaveState();
    static bool HasCorruptSaveSate();
    static void FixCorruptSaveState();

    // Null without a player or stored scripts.
    static std::shared_ptr<Save::Script> GetLastScript();
    static bool IsPossibleToPass(const std::string& scriptName);
    static std::string FindGameRoute(const std::string& scriptName);
    // Gives 1 when no scanned day plays the script.
    static int FindGameDay(const std::string& scriptName);
    static DayList::Days GetRouteDays(const std::string& route);
    // Empty when no day in the list plays it.
    static std::optional<int> ScanDays(const DayList::Days& days, const std::string& scriptName);
    static bool IsInPartialDays(const DayList::PartialDays& partialDays, const std::string& scriptName);
    static ChatroomList::ChatroomPtr FindInPartialChatroom(const DayList::PartialDays& partialDays,
                                                           const Save::Script& script);
    static ChatroomList::ChatroomPtr FindChatroom(const Save::Script& script);
};

}  // namespace Nimbra::Cloud::Client
