#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Sends the visual novel down the branch of the current route.
class Branch : public BaseCommand {
public:
    explicit Branch(std::string content) : BaseCommand(std::move(content)) {}

    void Perform() override;
};

}  // namespace Nimbra::Chat::Command::Foundation
