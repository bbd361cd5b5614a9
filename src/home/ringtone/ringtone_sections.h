#pragma once

#include <string>
#include <vector>

namespace Nimbra::Setting {

struct RingtoneSection {
    std::string heading;
    std::vector<std::string> names;
};

/// The sounds that the signed-in player, or nobody, may choose for the setting `key`.
std::vector<RingtoneSection> RingtoneSections(const std::string& key);

}  // namespace Nimbra::Setting
