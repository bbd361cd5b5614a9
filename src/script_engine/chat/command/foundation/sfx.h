#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Plays, loops or ends a sound effect.
class Sfx : public BaseCommand {
public:
    explicit Sfx(std::string content);

    void Perform() override;

private:
    bool isShakeExtracted = false;
    std::string identifier;
    std::string type;
};

}  // namespace Nimbra::Chat::Command::Foundation
