/*
 * Joins several text lists into one in the order given, keeping duplicates; no lists give an empty
 * result.
 */
#include "foundation/config/member_profile_constants.h"

namespace Nimbra::Config::Constants {

std::vector<std::string> MEMBER_PROFILE::StringArrayAddRange(const std::vector<TextList>& lists) {
    std::vector<std::string> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace Nimbra::Config::Constants
