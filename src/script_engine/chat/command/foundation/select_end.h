/*
 * Adds a pause of half a second to the current controller, or nothing when none is current.
 */
#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Closes a choice.
class SelectEnd : public BaseCommand {
public:
    explicit SelectEnd(std::string content) : BaseCommand(std::move(content)) {}

    void Perform() override;
};

}  // namespace Nimbra::Chat::Command::Foundation
