#pragma once

#include <memory>
#include <optional>
#include <string>

#include "progress/cloud/save/script.h"
#include "progress/timeline_types.h"

namespace Nimbra::Cloud::Client {

/// Finds and repairs a save state whose route or day disagrees with the rooms that were played.
class DataFixModerator {
public:
    static bool HasFourthDayCorruptSaveState();
    static void FixFourthDayCorruptSaveState();
    static bool HasCorruptSaveSate();
    static void FixCorruptSaveState();

    static std::shared_ptr<Save::Script> GetLastScript();
    static bool IsPossibleToPass(const std::string& scriptName);
    static std::string FindGameRoute(const std::string& scriptName);
    static int FindGameDay(const std::string& scriptName);
    static Days GetRouteDays(const std::string& route);
    static std::optional<int> ScanDays(const Days& days, const std::string& scriptName);
    static bool IsInPartialDays(const PartialDayList& partialDays, const std::string& scriptName);
    static RoomPtr FindInPartialChatroom(const PartialDayList& partialDays, const Save::Script& script);
    static RoomPtr FindChatroom(const Save::Script& script);
};

}  // namespace Nimbra::Cloud::Client
