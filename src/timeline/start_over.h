#pragma once

#include <string>

#include "platform/action.h"

namespace Nimbra {

/// Warns that the live slot is about to be replaced. The player may go and save it, give up, or have it erased,
/// after which `erased` runs.
void OfferToStartOver(const std::string& messageKey, const Platform::Action& erased);

}  // namespace Nimbra
