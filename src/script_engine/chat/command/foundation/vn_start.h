#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Plays the visual-novel block of its line id over the chat.
class VnStart : public BaseCommand {
public:
    explicit VnStart(std::string uid);

    void Perform() override;

private:
    std::string uniqueId;
};

}  // namespace Nimbra::Chat::Command::Foundation
