#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Posts an icon that opens the next choice when tapped.
class Icon : public BaseCommand {
public:
    Icon(std::string content, std::string uid);

    void Perform() override;

private:
    std::string type;
    std::string speaker;
    std::string uniqueId;
};

}  // namespace Nimbra::Chat::Command::Foundation
