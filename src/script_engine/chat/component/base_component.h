#pragma once

#include "platform/engine.h"

namespace Nimbra::Chat::Component {

/// An item of the chat list. Its template is as wide as the list and knows its own height.
class BaseComponent : public Platform::Component {
public:
    virtual float GetFullHeight() const { return Self().Height(); }
    /// Takes the last place in the list.
    virtual void ResizeContent();
    float GetRenderedHeight() const { return Self().Height(); }
};

}  // namespace Nimbra::Chat::Component
