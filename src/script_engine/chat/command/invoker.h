#pragma once

#include <memory>

#include "platform/engine/component.h"

namespace Nimbra::Chat::Command {

class Engine;
namespace Controller {
class General;
}

/// Steps a command engine on each frame that runs while its object is shown, and lets the window rest while the
/// engine has nothing due.
class Invoker : public Platform::Component {
public:
    /// Makes an invoker under `parent` that drives `controller`, which may be null.
    static Platform::Ref<Invoker> Create(const Platform::Object& parent,
                                         const std::shared_ptr<Controller::General>& controller);

    void Drive(const std::shared_ptr<Controller::General>& controller);
    void SetEnabled(bool enable) { Self().SetActive(enable); }
    void Update() override;
    /// Rests until the engine's next command is due, once this frame's routines and tweens have had their say.
    void LateUpdate() override;

    std::weak_ptr<Engine> CommandEngine;
};

}  // namespace Nimbra::Chat::Command
