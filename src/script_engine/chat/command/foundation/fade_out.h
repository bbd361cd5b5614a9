#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Fades the screen to black.
class FadeOut : public BaseCommand {
public:
    void Perform() override;
};

}  // namespace Nimbra::Chat::Command::Foundation
