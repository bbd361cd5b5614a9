/*
 * Takes its route from the line's argument and, when performed, has the current controller show
 * the heart loss.
 */
#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Lowers a heart count.
class Minus : public BaseCommand {
public:
    Minus(std::string content, std::string uid);

    void Perform() override;

private:
    std::string route;
    std::string uniqueId;
};

}  // namespace Nimbra::Chat::Command::Foundation
