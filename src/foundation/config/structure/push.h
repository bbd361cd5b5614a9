#pragma once

#include <cstdint>
#include <string>

#include "platform/date_time.h"

namespace Nimbra::Config::Structure {

/// The text of one scheduled notice.
struct Push {
    /// Korean or English, with the player's name for "{0}".
    std::string GetLocalizeText() const;

    int16_t Index = 0;
    std::string NpcName;
    std::string Kor;
    std::string Eng;
    Platform::DateTime ScheduleTime;
};

}  // namespace Nimbra::Config::Structure
