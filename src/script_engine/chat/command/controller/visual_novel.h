#pragma once

#include <optional>

#include "asset_bundles/manager/bundle_type.h"
#include "foundation/timeline_fwd.h"
#include "platform/engine/routine.h"
#include "script_engine/archive/lines.h"
#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Chat::Command::Controller {

/// Plays visual-novel text, as a scene of its own or as a block inside a chat.
class VisualNovel : public General {
public:
    explicit VisualNovel(Archive::Lines mainQueue, bool showOnStart = false,
                         const std::optional<Archive::BridgeCommands>& bridgeCommands = std::nullopt,
                         ChatroomList::ChatroomPtr chatroom = nullptr);

    std::string_view TypeName() const override;
    void ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId, bool isSelect,
                     float delayTime, bool isFinishPerfomAdd) override;
    void DetermineSelectCourse(const Choices& choices) override;
    void LoadCacheIntoEngine() override {}
    void ContentFinished() override;
    bool CanViewUid(const std::string&) override { return true; }
    void ChangeBackground(const std::string& name) override;

    void Reset(ChatroomList::ChatroomPtr chatroom, bool showOnStart = false);
    /// Plays these lines in place of the rest.
    void Requeue(Archive::Lines mainQueue, const std::optional<Archive::BridgeCommands>& bridgeCommands = std::nullopt);
    void BranchOff();
    /// What earlier lines have sent away leaves the stage now.
    static void DismissStandings();
    static void ToggleSpeakerBox(const std::string& state);
    /// Carries out the standing tags of a line, and removes them from it.
    static void ApplyStandingCommand(std::string& text);
    /// Whether the current record is the first part of a novel that is played in two.
    static bool IsDivideScenario();
    static std::string GetCurrentRoute();
    /// The voices that a branch needs: none outside the valentine story.
    static std::map<std::string, AssetBundleSystem::BundleType> GetBranchAssetbundles();
    static Platform::Routine LoadBranchAssetbundles();
    /// Ends skipping and auto play.
    void StopRunning();

    /// The scene shows itself at once; false for a block inside a chat.
    bool ShowOnStart = false;
    ChatroomList::ChatroomPtr Chatroom;
    /// A choice holds the text, which no tap may release.
    bool AwaitsAnswer = false;

private:
    void PlayVoice(const std::string& speaker, const std::string& uniqueId);
    void FollowTrigger(const std::string& trigger);
    void FollowRoute();

    /// How many choices have been answered from saved answers.
    int _currentSelectIndex = 0;
    /// Skipping waits for a saved answer, which arrives on a later frame.
    bool skipsAfterAnswer = false;
};

}  // namespace Nimbra::Chat::Command::Controller
