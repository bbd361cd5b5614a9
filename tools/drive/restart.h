#pragma once

#include <string>

namespace Nimbra::Drive {

/// Thrown by a command to have nimbra-drive go on in a new process.
struct Restart {
    bool newDevice = false;
    /// What is left of the command, to be run first.
    std::string rest = "advance 0s";
};

}  // namespace Nimbra::Drive
