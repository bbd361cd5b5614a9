/*
 * Takes a profile id apart at its underscores, looks up the day of its route, and can write the
 * parts back out as one comma-separated line.
 */
#include "foundation/config/structure/profile_resource_info.h"

#include "game_flow/cloud/member_profile_system.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Nimbra::Config::Structure {

namespace Text = Platform::Text;

ProfileResourceInfo::ProfileResourceInfo(const std::string& id, const std::string& content, bool isSpecial) {
    // An empty id leaves all fields at their defaults, the content too.
    if (id.empty()) return;
    const auto parts = Text::Split(id, '_');
    Id = id;
    Route = parts[0];
    if (parts.size() > 1) NpcName = parts[1];
    if (parts.size() > 2) {
        // "a_b_3" gives section 3; "a_b" keeps 0 and logs nothing.
        const auto section = Text::ParseInt(parts[2]);
        if (!section) Platform::Log::Error("The profile id \"{}\" has no section number.", id);
        Section = section.value_or(0);
    }
    Day = Cloud::SubManager::MemberProfileSystem::GetRouteDay(Route, isSpecial);
    Content = content;
}

std::string ProfileResourceInfo::ToString(bool isPicture, const std::string& route) const {
    return Text::Format("{0},{1},{2},{3},{4},{5}", route, Id, NpcName, Section, Day, isPicture ? 1 : 0);
}

}  // namespace Nimbra::Config::Structure
