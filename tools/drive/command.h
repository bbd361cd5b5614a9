#pragma once

#include "drive/arguments.h"
#include "drive/driver.h"
#include "drive/failure.h"

namespace Nimbra::Drive {

/// Adds a command to the journey language. Define one at namespace scope:
///
///     const Command kBack("back", [](Driver& driver, const Arguments&) { driver.Back(); });
///
/// A name has one or two words, and the longer match wins. The body gets the words after the name, and throws
/// `Failure`.
class Command {
public:
    using Body = void (*)(Driver& driver, const Arguments& arguments);

    Command(const std::string& name, Body body);
    static void Run(Driver& driver, const Arguments& line);
};

}  // namespace Nimbra::Drive
