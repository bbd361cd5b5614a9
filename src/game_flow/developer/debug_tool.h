#pragma once

#include <filesystem>

#include "platform/engine.h"

namespace Nimbra::Control {

/// The developer's panel. It changes the current slot in memory; the slot's next commit stores that.
class DebugTool : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Developer/ToolPanel";

    void Start() override;

    /// Marks the rooms from the current one up to the target as seen, and sets the game clock to the target's start.
    /// False, with the clock as it was, when no such room lies ahead.
    static bool SkipDaysAndSection(int dayNumber, int sectionNumber);
    /// Writes "export.txt" into the folder: the quoted names of its files that match a filter such as "*.png".
    static void GetDirectoryFileNames(const std::filesystem::path& path, const std::string& filter);

private:
    void RouteChange();
    void RefreshHeartData();
    void SkipMinutesDebug();
    void SkipToRoom();
    void OpenScene(const char* scene);
    void Bind(const char* button, Platform::Action action);
    void ShowState();

    std::vector<Platform::Object> hData;
    Platform::InputField SkipMinutes{this, "minutesInput"};
    Platform::InputField DayNumber{this, "dayInput"};
    Platform::InputField SectionNumber{this, "sectionInput"};
    Platform::Label stateText{this, "stateText"};
};

}  // namespace Nimbra::Control
