#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/qt/renderer.h"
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
        /// On the desktop, but on the virtual clock through `Step` until `Run` takes it on in real time; for measuring
        /// a screen in the window as a player sees it.
        SteppedWindow,
    };

    /// Starts what a host of these options will need to know from the machine, so that it comes while the rest of the
    /// game starts.
    static void LookAhead(Mode mode, std::optional<Renderer> renderer = std::nullopt);
    /// The renderer is chosen by the machine unless given; offscreen it is always the software one. While the machine
    /// is asked, the files of the window and of `firstScene`, the scene that the world will boot into, compile.
    explicit Host(Mode mode, std::optional<Renderer> renderer = std::nullopt, std::string_view firstScene = {});
    ~Host();

    Platform::World& World();
    QQuickWindow& Window();

    /// Runs frames in real time until the game quits.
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
