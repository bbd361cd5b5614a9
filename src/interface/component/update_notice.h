#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Component {

/// Sends the player to the store page for a newer version. It stays until its scene ends.
class UpdateNotice : public Platform::Component {
public:
    void Start() override;
    void SetText(const std::string& message) { messageText.SetText(message); }

private:
    Platform::Label messageText{this, "messageText"};
    Platform::Button updateButton{this, "updateButton"};
};

}  // namespace Nimbra::Component
