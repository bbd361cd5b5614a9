#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Plays a flash, a shake or the snow.
class Ani : public BaseCommand {
public:
    explicit Ani(std::string content);

    void Perform() override;

private:
    std::string type;
};

}  // namespace Nimbra::Chat::Command::Foundation
