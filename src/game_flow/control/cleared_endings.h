#pragma once

#include <string>
#include <vector>

/// Reads the cleared-ending flags of the user document.
namespace Nimbra::Control::ClearedEndings {

/// A character's position in the flags; -1 for any other code.
int PositionOf(const std::string& code);

/// The signed-in player's bad endings: those of the common routes, then one group for each position.
std::vector<std::string> BadGroups();

/// The character's bad-ending flags; empty when the document has none.
std::string BadGroupOf(const std::string& code);

}  // namespace Nimbra::Control::ClearedEndings
