#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// A notice whose text may name dates.
class EventNotification : public BaseCommand {
public:
    explicit EventNotification(std::string content);

    void Perform() override;

private:
    std::string text;
};

}  // namespace Nimbra::Chat::Command::Foundation
