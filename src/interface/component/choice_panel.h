#pragma once

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// Holds the answer buttons of one choice.
class ChoicePanel : public BaseTransitory {
public:
    const Platform::Object& RootChoiceButtons() const { return rootChoiceButtons; }

private:
    Platform::Object rootChoiceButtons{this, "rootChoiceButtons"};
};

}  // namespace Nimbra::Component::Transitory
