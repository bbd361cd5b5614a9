#pragma once

#include <optional>

#include "foundation/timeline_fwd.h"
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
    void DismissStandings();

    /// The scene shows itself at once; false for a block inside a chat.
    bool ShowOnStart = false;
    ChatroomList::ChatroomPtr Chatroom;
};

}  // namespace Nimbra::Chat::Command::Controller
