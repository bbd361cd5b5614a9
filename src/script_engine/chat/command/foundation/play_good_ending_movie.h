#pragma once

#include "script_engine/chat/command/foundation/base_command.h"

namespace Nimbra::Chat::Command::Foundation {

/// Holds the script and offers the ending movie.
class PlayGoodEndingMovie : public BaseCommand {
public:
    explicit PlayGoodEndingMovie(std::string content);

    void Perform() override;

private:
    std::string endingMovie;
};

}  // namespace Nimbra::Chat::Command::Foundation
