#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Control {

/// Starts a new common route: offers the opening video, then opens the prologue's room. In QML: `Opening`.
class Prologue : public Platform::Component {
public:
    void StartNewCommonRoute(const std::string& route);

private:
    Platform::Routine StartPrologue();

    Platform::Object blackFade{this, "blackFade"};
};

}  // namespace Nimbra::Control
