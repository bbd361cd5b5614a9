/*
 * Answers two small questions about a replayed story, one from the selected route and one from a
 * record's key.
 */
#include "timeline/replay/replayed_story.h"

#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/special.h"
#include "platform/text.h"

namespace Nimbra::Replay {

bool IsSeasonalStory() {
    const std::string& route = Control::Extra::SelectRoute;
    // A route in the DLC list still does not count if it is an Ivrel after route.
    return std::ranges::count(DataModel::NXDataTable::GetDLCRouteList(), route) > 0 &&
           !Control::Special::IsIvrelAfterRoute(route);
}

std::string ScriptPartOf(const std::string& sid) {
    const auto parts = Platform::Text::Split(sid, '_');
    // "7_intro_2" gives "intro"; a key without an underscore gives an empty string.
    return parts.size() > 1 ? parts[1] : "";
}

}  // namespace Nimbra::Replay
