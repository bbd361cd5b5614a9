#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// A time line; it has no effect.
class TimeSetting : public BaseCommand {
public:
    explicit TimeSetting(std::string content) : BaseCommand(std::move(content)) {}

    void Perform() override {}
};

}  // namespace Nimbra::Chat::Command::Foundation
