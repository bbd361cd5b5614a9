#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Hands control back from a visual-novel block to its chat.
class VnEnd : public BaseCommand {
public:
    void Perform() override;
};

}  // namespace Nimbra::Chat::Command::Foundation
