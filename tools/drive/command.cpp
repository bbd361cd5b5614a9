/*
 * Keeps a table from command names to bodies, which constructing a Command fills and Run searches.
 */
#include "drive/command.h"

#include <map>

namespace Nimbra::Drive {

namespace {

std::map<std::string, Command::Body>& Commands() {
    // Built on first use, so constants in other source files can register before main in whatever
    // order they are initialised.
    static std::map<std::string, Command::Body> commands;
    return commands;
}

}  // namespace

// emplace keeps the first body if a name is registered twice.
Command::Command(const std::string& name, Body body) { Commands().emplace(name, body); }

void Command::Run(Driver& driver, const Arguments& line) {
    if (line.Count() == 0) return;
    const bool twoWords = line.Count() > 1 && Commands().contains(line.Raw(0) + " " + line.Raw(1));
    const auto found = Commands().find(twoWords ? line.Raw(0) + " " + line.Raw(1) : line.Raw(0));
    if (found == Commands().end()) throw Failure("there is no command {}", line.Raw(0));
    found->second(driver, line.After(twoWords ? 2 : 1));
}

}  // namespace Nimbra::Drive
