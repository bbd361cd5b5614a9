#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// A line that does nothing.
class Empty : public BaseCommand {
public:
    void Perform() override {}
};

}  // namespace Nimbra::Chat::Command::Foundation
