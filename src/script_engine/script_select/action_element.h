/*
 * A chooser row with two buttons, whose setters return the row so that text and action can be set
 * in one chain.
 */
#pragma once

#include "platform/engine.h"

namespace Nimbra::ScriptSelect::Component {

/// A row of the script chooser. Its second button shows once it has an action.
class ActionElement : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Developer/ActionElement";

    ActionElement& SetButtonAction1(Platform::Action action) {
        actionButton1.OnClick(std::move(action));
        return *this;
    }
    // Setting the text alone does not reveal this button, so a row that never gets a second action
    // can leave this setter out.
    ActionElement& SetButtonAction2(Platform::Action action) {
        actionButton2.OnClick(std::move(action));
        actionButton2.Show();
        return *this;
    }
    ActionElement& SetButton1Text(std::string_view text) {
        actionButton1.SetText(text);
        return *this;
    }
    ActionElement& SetButton2Text(std::string_view text) {
        actionButton2.SetText(text);
        return *this;
    }

private:
    Platform::Button actionButton1{this, "actionButton1"};
    Platform::Button actionButton2{this, "actionButton2"};
};

}  // namespace Nimbra::ScriptSelect::Component
