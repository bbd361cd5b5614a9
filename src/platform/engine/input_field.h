/*
 * Gives typed access to a QML text field by passing each call on to a property, function or signal
 * of the item, and hands listeners the field's text in place of the signal's own arguments.
 */
#pragma once

#include "platform/engine/control.h"

namespace Nimbra::Platform {

/// An `InputField`.
class InputField : public Control {
public:
    using Control::Control;

    std::string Text() const { return Get("text").AsText(); }
    void SetText(std::string_view text) const { Set("text", text); }
    void SetPlaceholder(std::string_view text) const { Set("placeholder", text); }
    void SetMasked(bool masked) const { Set("masked", masked); }
    void SetDigitsOnly(bool digitsOnly) const { Set("digitsOnly", digitsOnly); }
    /// In UTF-16 units; 0 for none.
    void SetCharacterLimit(int limit) const { Set("characterLimit", limit); }
    void Focus() const { Call("beginEdit"); }
    bool IsFocused() const { return Get("editing").AsBool(); }

    void OnChanged(Callback<std::string> listener) const { OnText("textChanged", std::move(listener)); }
    /// The player pressed Enter or left the field.
    void OnEndEdit(Callback<std::string> listener) const { OnText("editEnded", std::move(listener)); }
    // This drops the listeners of both signals whoever added them, not only those of the caller.
    void ClearActions() const {
        Off("textChanged");
        Off("editEnded");
    }

private:
    void OnText(const char* signal, Callback<std::string> listener) const {
        // The text is read when the signal fires, so a later listener sees what an earlier one
        // changed. The captured field is a weak handle, so a listener stored in the node does not
        // keep that node alive.
        On(signal, [field = *this, listener] { listener(field.Text()); });
    }
};

}  // namespace Nimbra::Platform
