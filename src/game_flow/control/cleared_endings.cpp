/*
 * Maps a character code to its route index and uses that index to pick the character's group out
 * of the slash-separated bad-ending text.
 */
#include "game_flow/control/cleared_endings.h"

#include "foundation/config/route_constants.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra::Control::ClearedEndings {

int PositionOf(const std::string& code) {
    const auto found = Constants::ROUTES::ROUTE_INDEX_MAP.find(code);
    return found == Constants::ROUTES::ROUTE_INDEX_MAP.end() ? -1 : found->second;
}

std::vector<std::string> BadGroups() {
    const auto& player = Cloud::Manager::Player;
    return Platform::Text::Split(player ? std::string_view(player->User->BRC) : "", '/');
}

std::string BadGroupOf(const std::string& code) {
    const int position = PositionOf(code);
    const auto groups = BadGroups();
    // Group 0 is the common routes', so position 2 reads groups[3]; a text with too few groups
    // gives an empty string.
    return position >= 0 && position + 1 < std::ssize(groups) ? groups[position + 1] : "";
}

}  // namespace Nimbra::Control::ClearedEndings
