#pragma once

#include <string>

namespace Nimbra::Platform {

/// The process and how it was started.
class Application {
public:
    /// Ends the game at the end of the frame.
    static void Quit();
    static bool IsQuitting();

    /// `--developer`: the developer tools can be reached.
    static inline bool IsDeveloper = false;
    /// `--edition`: empty for the edition that the build selects.
    static inline std::string Edition;
};

}  // namespace Nimbra::Platform
