#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Waits a number of seconds, of which only the first digit counts.
class Delay : public BaseCommand {
public:
    explicit Delay(std::string content);

    void Perform() override;

private:
    int timeToDelay = 0;
};

}  // namespace Nimbra::Chat::Command::Foundation
