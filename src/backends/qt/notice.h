#pragma once

#include <string>

namespace Nimbra::Backends::Quick {

/// Shows `text` in a small window of its own, with a button that closes it, and returns once the player has closed
/// it: for what must be told before the game's own window can open. Nothing where there is no screen.
void ShowNotice(const std::string& text, const std::string& closeText);

}  // namespace Nimbra::Backends::Quick
