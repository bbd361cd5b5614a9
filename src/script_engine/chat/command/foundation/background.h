#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Fades to another background picture.
class Background : public BaseCommand {
public:
    explicit Background(std::string content);

    void Perform() override;

private:
    std::string name;
};

}  // namespace Nimbra::Chat::Command::Foundation
