#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Raises a heart count, or wins a judge point.
class Plus : public BaseCommand {
public:
    Plus(std::string content, std::string uid);

    void Perform() override;

private:
    std::string route;
    std::string uniqueId;
};

}  // namespace Nimbra::Chat::Command::Foundation
