#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Notes which after-story branch the next `Branch` takes.
class Trigger : public BaseCommand {
public:
    explicit Trigger(std::string content) : BaseCommand(std::move(content)) {}

    void Perform() override;
};

}  // namespace Nimbra::Chat::Command::Foundation
