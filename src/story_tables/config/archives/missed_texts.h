#pragma once

#include <map>
#include <string>
#include <vector>

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

/// A script's absent file, then a section, to the ids of the texts that the room sends when it is missed.
/// An id ends with its sender's code.
using MissedTexts = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

extern const MissedTexts MISSED_TEXTS;
extern const MissedTexts SPC_MISSED_TEXTS;
extern const MissedTexts SPF_MISSED_TEXTS;
extern const MissedTexts IVREL_MISSED_TEXTS;

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
