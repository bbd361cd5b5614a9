#pragma once

#include <memory>
#include <string>

#include "platform/engine/world.h"

class QQuickWindow;

namespace Nimbra::Backends::Quick {

/// Qt, the window and the world in it.
class Host {
public:
    enum class Mode {
        /// On the desktop, in real time.
        Window,
        /// Without a screen, sound or desktop, on the virtual clock; frames run only through `Step`.
        Offscreen,
    };

    explicit Host(Mode mode);
    ~Host();

    Platform::World& World();
    QQuickWindow& Window();

    /// Runs frames until the game quits.
    void Run();
    /// Waits for the requests in flight, moves the virtual clock on by a frame, and runs that frame.
    void Step();
    /// Does the layout that is pending anywhere in the window.
    void FinishLayout();

private:
    struct Members;
    std::unique_ptr<Members> members;
};

}  // namespace Nimbra::Backends::Quick
