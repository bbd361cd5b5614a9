#pragma once

#include "platform/engine.h"

namespace Nimbra::Component::Tabular {

/// Base of the panels of a tab strip.
class BaseTab : public Platform::Component {};

}  // namespace Nimbra::Component::Tabular
