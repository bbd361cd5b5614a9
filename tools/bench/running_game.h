#pragma once

#include "drive/driver.h"

namespace Nimbra::Bench {

/// The one game of the process, offscreen, on an empty scene and in a fresh data folder. Starts at the first call.
Drive::Driver& RunningGame();

}  // namespace Nimbra::Bench
