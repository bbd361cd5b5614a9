#pragma once

#include "platform/engine/control.h"

namespace Nimbra::Platform {

/// A `Toggle`, `CheckBox` or `Tab`. Those that share a `ToggleGroup` switch each other off.
class Toggle : public Control {
public:
    using Control::Control;

    bool IsOn() const { return Get("checked").AsBool(); }
    void SetOn(bool on) const { Set("checked", on); }
    /// Also fires when code changes the toggle.
    void OnChanged(Callback<bool> listener) const {
        On("checkedChanged", [toggle = *this, listener] { listener(toggle.IsOn()); });
    }
    void ClearActions() const { Off("checkedChanged"); }
    void SetText(std::string_view text) const { Set("text", text); }
};

}  // namespace Nimbra::Platform
