/*
 * Declares a popup whose text, toggle label and callback come from separate setters, all to be
 * called before the player confirms.
 */
#pragma once

#include <string>

#include "interface/ui/not_view_code.h"
#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// A text that the server announces by its translation key.
class SpecialPopup : public Platform::Component {
public:
    void Start() override;

    void SetContet(const std::string& keyValueString);
    void SetViewCode(NotViewCode viewCode);
    void SetActionCallback(Platform::Action callback) { _callback = std::move(callback); }
    void ConfirmAction();

private:
    // Used twice: to look up the text, and as the first part of the key under which hiding is
    // stored.
    std::string _keyValueString;
    Platform::Action _callback;
    Platform::Label contentText{this, "contentText"};
    Platform::Button confirmButton{this, "confirmButton"};
    Platform::Toggle notViewToggle{this, "notViewToggle"};
};

}  // namespace Nimbra::UI::Popup
