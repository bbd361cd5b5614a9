#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Sends a text-message thread once the chat is over.
class TextMessage : public BaseCommand {
public:
    explicit TextMessage(std::string content);

    void Perform() override;

private:
    std::string npc;
    std::string section;
};

}  // namespace Nimbra::Chat::Command::Foundation
