#pragma once

#include <string>

namespace Nimbra::Config::Structure {

/// A profile resource id of the form route_member_section, taken apart.
struct ProfileResourceInfo {
    ProfileResourceInfo() = default;
    /// A section that is no number is logged and reads as 0.
    ProfileResourceInfo(const std::string& id, const std::string& content, bool isSpecial);

    std::string ToString(bool isPicture, const std::string& route) const;

    std::string Id;
    std::string Route;
    std::string NpcName;
    int Section = 0;
    int Day = 0;
    std::string Content;
};

}  // namespace Nimbra::Config::Structure
