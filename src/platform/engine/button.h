#pragma once

#include "platform/engine/control.h"

namespace Nimbra::Platform {

/// A `Button`, `IconButton` or `Pressable`.
class Button : public Control {
public:
    using Control::Control;

    /// Adds to the ordered list of the button's actions.
    void OnClick(Action action) const { On("clicked", std::move(action)); }
    void ClearActions() const { Off("clicked"); }
    /// Makes `action` the only one.
    void SetAction(Action action) const {
        ClearActions();
        OnClick(std::move(action));
    }
    /// Runs the actions, as a tap does.
    void Click() const { Call("clicked"); }

    std::string Text() const { return Get("text").AsText(); }
    void SetText(std::string_view text) const { Set("text", text); }
};

}  // namespace Nimbra::Platform
