#pragma once

#include <string>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// A question that the player can switch off for good.
class ModalPopupAnyWayIsNotView : public BaseTransitory {
public:
    void Setup(const std::string& key, const std::string& text, const std::string& okText, Platform::Action okEvent,
               bool cancelHide);
    /// For the signed-in user, on this device.
    static bool IsSeen(const std::string& key);

private:
    void OnClickOk(const Platform::Action& okEvent);

    Platform::Label message{this, "message"};
    Platform::Button okButton{this, "okButton"};
    Platform::Button cancelButton{this, "cancelButton"};
    Platform::Toggle notViewToggle{this, "notViewToggle"};
    std::string _keyValueString;
};

}  // namespace Nimbra::Component::Transitory
