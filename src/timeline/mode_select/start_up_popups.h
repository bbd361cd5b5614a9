#pragma once

#include "platform/engine/routine.h"

namespace Nimbra::ModeSelect {

/// Shows the server's announcements and the content notices that are due, one after another.
Platform::Routine ShowStartUpPopups();

}  // namespace Nimbra::ModeSelect
