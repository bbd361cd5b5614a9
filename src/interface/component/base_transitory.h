#pragma once

#include "platform/engine.h"

namespace Nimbra::Component::Transitory {

/// Base of every popup, overlay and loading view.
class BaseTransitory : public Platform::Component {
public:
    void SetParent(const Platform::Object& parent) { Self().SetParent(parent); }
    /// Destroys the object. Those that are reused hide it instead.
    virtual void CloseDown();

protected:
    /// Makes the button play the effect, close this popup and then run `then`.
    void CloseOnClick(const Platform::Button& button, const char* effect, Platform::Action then = {});
};

}  // namespace Nimbra::Component::Transitory
