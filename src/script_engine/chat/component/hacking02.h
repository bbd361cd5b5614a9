#pragma once

#include "platform/engine.h"

namespace Nimbra::Chat::Component {

/// A strip of code that scrolls for as long as it is shown.
class Hacking02 : public Platform::Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    Platform::Routine Scroll();

    Platform::Object backRect{this, "backRect"};
    Platform::Object frontRect{this, "frontRect"};
    float maxHeight = 4096;
};

}  // namespace Nimbra::Chat::Component
