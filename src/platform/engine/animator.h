#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// An `Animator`: an item whose QML states, transitions and animations do the moving.
class Animator : public Object {
public:
    using Object::Object;

    /// Enters the state that the animator's `triggers` map gives for the trigger, else the state of that name.
    void SetTrigger(std::string_view trigger) const { Call("trigger", {trigger}); }
    /// Enters the state, anew if it is the current one.
    void Play(std::string_view state) const { Call("play", {state}); }
    std::string State() const { return Get("state").AsText(); }
    float Speed() const { return Get("speed").AsFloat(); }
    void SetSpeed(float speed) const { Set("speed", speed); }
    /// The QML emitted `fired(name)`.
    void OnEvent(std::string name, Action listener) const {
        OnValues("fired", [name, listener](const std::vector<Value>& values) {
            if (values.at(0).AsText() == name) listener();
        });
    }
};

}  // namespace Nimbra::Platform
