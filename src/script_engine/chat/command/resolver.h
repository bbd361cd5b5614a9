#pragma once

#include <memory>
#include <string>

namespace Nimbra::Chat::Command {

namespace Foundation {
class BaseCommand;
}

/// Turns the content of a script line into the command that performs it.
class Resolver {
public:
    static std::shared_ptr<Foundation::BaseCommand> Resolve(std::string content, const std::string& uniqueId);
};

}  // namespace Nimbra::Chat::Command
