#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// A line of speech.
class Message : public BaseCommand {
public:
    Message(std::string content, std::string uid);

    void Perform() override;

    /// The length of the text; 0 for a line without a speaker.
    int CharacterCount = 0;

private:
    std::string text;
    std::string speaker;
    std::string uniqueId;
    float delayMultiplier = 1;
    bool isShakeExtracted = false;
    std::string inlineAnimation;
};

}  // namespace Nimbra::Chat::Command::Foundation
