/*
 * Looks up the route of the current save state in a fixed list of eight codes, and answers false
 * when there is no player or no save state.
 */
#include "story_tables/config/ivrel_after.h"

#include "progress/cloud/manager.h"

namespace Nimbra::Config::IvrelAfter {

bool IvrelBadRouteCheck() {
    using namespace RouteScriptFileName;
    static const Constants::TextList badRoutes{BAD_1,     BAD_2,     BAD_3,     BAD_1_RP,
                                               SAD_BAD_1, SAD_BAD_2, SAD_BAD_3, SAD_BAD_4};
    const auto& player = Cloud::Manager::Player;
    return player && player->CurrentSaveState && badRoutes.Contains(player->CurrentSaveState->Route);
}

}  // namespace Nimbra::Config::IvrelAfter
