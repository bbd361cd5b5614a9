#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// The canvas above every scene. It survives scene loads, and closes the loading overlay at each.
class TopCanvas : public Platform::Component {
public:
    /// From the bottom up: a question must be answerable while the game waits behind it.
    enum class Depth { Scene, UpdateView, Overlay, Terms, Select, Popup, Retry };

    static constexpr char kTag[] = "TopCanvas";

    void Awake() override;
    static void Place(const Platform::Object& object, Depth depth);
    /// Whether a popup, a question or the loading overlay stands over the scene.
    static bool CoversScene();
};

}  // namespace Nimbra
