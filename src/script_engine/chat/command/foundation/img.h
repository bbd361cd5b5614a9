/*
 * Declares the script command for a picture, built from a line's content and id and run through
 * Perform.
 */
#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Posts a picture.
class Img : public BaseCommand {
public:
    Img(std::string content, std::string uid);

    void Perform() override;

private:
    // Neutral at 1.
    float delayMultiplier = 1;
    std::string speaker;
    std::string uniqueId;
    std::string identifier;
};

}  // namespace Nimbra::Chat::Command::Foundation
