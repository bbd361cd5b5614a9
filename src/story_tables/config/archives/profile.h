#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Nimbra::Config::Archives::PROFILE {

/// "day_section" and the characters whose icons the main menu shows up to that room, both in order.
using Table = std::vector<std::pair<std::string, std::vector<std::string>>>;

extern const Table ANOTHER_STORY_DEFAULT_PROFILE_NUMBER;
extern const Table ANOTHER_STORY_UNKNOWN_PROFILE_NUMBER;
extern const Table IVREL_PROFILE_NUMBER;

}  // namespace Nimbra::Config::Archives::PROFILE
