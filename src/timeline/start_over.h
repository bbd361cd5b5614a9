#pragma once

#include <string>

#include "platform/action.h"

namespace Nimbra {

enum class AfterErasing { KeepOverlay, CloseOverlay };

/// Warns that the live slot is about to be replaced. The player may go and save it, give up, or have it erased,
/// after which `erased` runs, under the erasing's loading overlay unless it is closed first.
void OfferToStartOver(const std::string& messageKey, const Platform::Action& erased,
                      AfterErasing overlay = AfterErasing::KeepOverlay);

}  // namespace Nimbra
