#pragma once

#include <string>

namespace Nimbra::Replay {

/// Whether the replayed route takes its rooms from the seasonal tables.
bool IsSeasonalStory();
/// The script that a lifetime record's key names.
std::string ScriptPartOf(const std::string& sid);

}  // namespace Nimbra::Replay
