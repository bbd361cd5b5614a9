#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script_engine/archive/script.h"

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

// The text-message scripts of each story.
extern const std::shared_ptr<Archive::Script> ALL;
extern const std::shared_ptr<Archive::Script> SPC_ALL;
extern const std::shared_ptr<Archive::Script> SPF_ALL;
extern const std::shared_ptr<Archive::Script> AS_ALL;
extern const std::shared_ptr<Archive::Script> IVREL_ALL;

/// A script's absent file, then a section, to the ids of the texts that the room sends when it is missed.
/// An id ends with its sender's code.
using MissedTexts = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

extern const MissedTexts MISSED_TEXTS;
extern const MissedTexts SPC_MISSED_TEXTS;
extern const MissedTexts SPF_MISSED_TEXTS;
extern const MissedTexts IVREL_MISSED_TEXTS;

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
