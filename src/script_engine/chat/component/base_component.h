#pragma once

#include "platform/engine.h"

namespace Nimbra::Chat::Component {

/// An item of the chat list. Its template is as wide as the list and knows its own height.
class BaseComponent : public Platform::Component {
public:
    virtual float GetFullHeight() const { return GetRenderedHeight(); }
    /// Takes the last place in the list.
    virtual void ResizeContent();
    /// Read directly: `Height` would first lay out the whole list.
    float GetRenderedHeight() const { return Self().Get("height").AsFloat(); }
};

}  // namespace Nimbra::Chat::Component
