#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Nimbra::Config::BgmList::BGMLIST::COMMAND::BGM {

/// "script_section", with "_v" for the visual-novel part, to the tracks to load before the scene opens.
extern const std::unordered_map<std::string, std::vector<std::string>> MAP;

}  // namespace Nimbra::Config::BgmList::BGMLIST::COMMAND::BGM
