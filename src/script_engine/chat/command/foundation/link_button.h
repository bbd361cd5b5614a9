#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// A button that opens a page.
class LinkButton : public BaseCommand {
public:
    explicit LinkButton(std::string content);

    void Perform() override;

private:
    std::string text;
    std::string url;
};

}  // namespace Nimbra::Chat::Command::Foundation
