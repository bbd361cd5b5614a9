#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Wins a guest for the party.
class Add : public BaseCommand {
public:
    explicit Add(std::string content);

    void Perform() override;

private:
    std::string name;
};

}  // namespace Nimbra::Chat::Command::Foundation
