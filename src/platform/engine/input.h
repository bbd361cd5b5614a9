#pragma once

#include "platform/engine/geometry.h"

namespace Nimbra::Platform {

/// What the player did since the last frame, whatever widget took it. A press shorter than a frame still counts.
class Input {
public:
    static bool BackPressed();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// On the canvas, whose origin is its centre.
    static Vector2 PointerPosition();

    /// For the backend.
    static void ReportBack();
    static void ReportPointer(Vector2 position, bool held);
    static void BeginFrame();
};

}  // namespace Nimbra::Platform
