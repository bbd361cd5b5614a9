#pragma once

#include <memory>

#include "platform/engine.h"
#include "script_engine/chat/command/choices.h"

namespace Nimbra::Component::Transitory {
class ChoicePanel;
}

namespace Nimbra::Chat::Component {

/// The button of one answer.
class Choice : public Platform::Component {
public:
    using Panel = Platform::Ref<Nimbra::Component::Transitory::ChoicePanel>;

    void Init(const Panel& panel);
    /// Fills in the player's name and the script's text marks.
    void SetText(const std::string& text);
    void SetClickActionFromSelect(const std::shared_ptr<Command::Foundation::Select>& select);

private:
    Platform::Button choiceButton{this, "choiceButton"};
    Platform::Label choiceText{this, "choiceText"};
    Panel choicePanel;
};

}  // namespace Nimbra::Chat::Component
