#pragma once

#include <optional>

#include "script_engine/archive/lines.h"
#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Chat::Command::Controller {

/// Plays a chatroom.
class Messenger : public General {
public:
    explicit Messenger(Archive::Lines mainQueue, bool calculateDepth = false,
                       const std::optional<Archive::BridgeCommands>& bridgeCommands = std::nullopt);

    std::string_view TypeName() const override;
    void ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId, bool isSelect,
                     float delayTime, bool isFinishPerfomAdd) override;
    void DetermineSelectCourse(const Choices& commands) override;
    void LoadCacheIntoEngine() override {}
    void ContentFinished() override;
    bool CanViewUid(const std::string&) override { return true; }
    void ChangeBackground(const std::string& name) override;
    virtual void ActivateAnswerButton();

protected:
    explicit Messenger(std::shared_ptr<Listing> commandList);
};

}  // namespace Nimbra::Chat::Command::Controller
