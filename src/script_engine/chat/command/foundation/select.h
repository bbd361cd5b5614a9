#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// One answer of a choice.
class Select : public BaseCommand {
public:
    Select(std::string content, std::string uniqueId);

    /// Shows the answer as the player's line and records it.
    void Perform() override;
    /// Gives this answer: queues its lines on the playing controller, then performs it.
    void Choose();

    std::string UniqueId;
    /// "Select01", "Select02", ...
    std::string Index;
    std::string Text;
};

}  // namespace Nimbra::Chat::Command::Foundation
