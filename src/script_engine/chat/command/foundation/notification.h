#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Someone enters or leaves the chatroom, or the title lists who is there.
class Notification : public BaseCommand {
public:
    explicit Notification(std::string content);

    void Perform() override;

private:
    std::string type;
    std::string name;
};

}  // namespace Nimbra::Chat::Command::Foundation
