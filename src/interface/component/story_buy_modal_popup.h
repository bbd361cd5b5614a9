#pragma once

#include <string>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// Base of the popups that confirm the price of a story.
class StoryBuyModalPopup : public BaseTransitory {
public:
    void Setup(const std::string& message, int hourGlassAmount, Platform::Action onClickOk);

private:
    Platform::Label contentMessage{this, "contentMessage"};
    Platform::Button okButton{this, "okButton"};
    Platform::Button cancelButton{this, "cancelButton"};
    Platform::Label hourglassAmount{this, "hourglassAmount"};
};

}  // namespace Nimbra::Component::Transitory
