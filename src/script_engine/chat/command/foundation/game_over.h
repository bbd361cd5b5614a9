#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Ends the script. The ending itself runs after the chat has been committed.
class GameOver : public BaseCommand {
public:
    explicit GameOver(std::string content);

    void Perform() override;

private:
    std::string endingImage;
    std::string endType;
    std::string currentScriptName;
    std::string npcNmae;
    std::string route;
};

}  // namespace Nimbra::Chat::Command::Foundation
