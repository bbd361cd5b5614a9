#pragma once

#include <string>
#include <tuple>

#include "foundation/config/setting_constants.h"

namespace Nimbra::DataModel {

/// A row of "VoiceNpcNameTable".
struct VoiceNpcNameModel {
    std::string voice;
    std::string NpcName;
    /// Not a column: the value that `voice` names.
    Constants::SETTING::eVoiceName VoiceKey = Constants::SETTING::eVoiceName::other;

    auto Columns() { return std::tie(voice, NpcName); }
};

}  // namespace Nimbra::DataModel
