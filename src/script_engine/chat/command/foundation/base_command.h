#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::Chat::Command::Foundation {

/// One line of a script, ready to run. Commands act on the controllers registered with the arbiter.
class BaseCommand {
public:
    virtual ~BaseCommand() = default;

    virtual std::string ToString() const { return Content; }
    virtual void Perform() = 0;
    /// The number of TAB characters in the content, at least 1.
    int Depth() const;

    /// The line after its id and colon.
    std::string Content;
    /// For an answer, the whole lines that belong to it.
    std::vector<std::string> SubCommands;

protected:
    explicit BaseCommand(std::string content = {}) : Content(std::move(content)) {}

    /// The parts of a line between its semicolons, as written.
    static std::vector<std::string> Fields(std::string_view line);
    /// The second field without brackets, trimmed; empty when there is none.
    static std::string Argument(std::string_view line);
    /// The same, within the line up to its first "]".
    static std::string EnclosedArgument(std::string_view line);
};

}  // namespace Nimbra::Chat::Command::Foundation
