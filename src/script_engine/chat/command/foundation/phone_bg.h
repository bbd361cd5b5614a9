#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Switches the phone background and its hacker effects.
class PhoneBg : public BaseCommand {
public:
    explicit PhoneBg(std::string content);

    void Perform() override;

private:
    std::string name;
};

}  // namespace Nimbra::Chat::Command::Foundation
