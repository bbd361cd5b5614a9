#pragma once

#include <atomic>
#include <string>

namespace Nimbra::Platform {

/// The process and how it was started.
class Application {
public:
    /// Ends the game at the end of the frame.
    static void Quit();
    static bool IsQuitting();

    /// Asks for a frame soon, waking a game at rest: for work that arrives other than through input. Any thread may
    /// call this.
    static void WantFrame();
    /// What `WantFrame` does; the host of the window sets it, and it is called on the thread that wants the frame.
    static inline std::atomic<void (*)()> OnFrameWanted = nullptr;

    /// `--developer`: the developer tools can be reached.
    static inline bool IsDeveloper = false;
    /// `--edition`: empty for the edition that the build selects.
    static inline std::string Edition;
};

}  // namespace Nimbra::Platform
