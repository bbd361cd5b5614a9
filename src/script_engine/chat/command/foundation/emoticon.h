/*
 * Declares the script command for an emoticon, built from a line's content and id and run through
 * Perform.
 */
#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Posts an animated emoticon.
class Emoticon : public BaseCommand {
public:
    Emoticon(std::string content, std::string uid);

    void Perform() override;

private:
    // Starts at 1, the neutral factor.
    float delayMultiplier = 1;
    std::string npcName;
    std::string uniqueId;
    std::string emoticonName;
    std::string inlineAnimation;
};

}  // namespace Nimbra::Chat::Command::Foundation
