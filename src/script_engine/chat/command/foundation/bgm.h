#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Starts or stops the music.
class Bgm : public BaseCommand {
public:
    explicit Bgm(std::string content);

    void Perform() override;

private:
    std::string name;
};

}  // namespace Nimbra::Chat::Command::Foundation
