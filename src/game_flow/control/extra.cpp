/*
 * Holds the replay state's reset, back target and seven-character flag text, which is built from
 * the user document.
 */
#include "game_flow/control/extra.h"

#include "foundation/config/script_ids.h"
#include "game_flow/control/cleared_endings.h"
#include "game_flow/control/game_play.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra::Control {

bool Extra::IsInExtra() { return ExtraMode && !SelectRoute.empty(); }

void Extra::SetOffExtraMode() {
    ExtraMode = false;
    SelectRoute.clear();
    ClearedRoutes.clear();
}

std::string Extra::GetPreviousExtraScene(bool isChatList) {
    if (!isChatList) return "ExtraCallHistory";
    return Constants::SCRIPT::PROLOGUE_LIST.Contains(SelectRoute) ? "ChatHistory" : "ExtraChatroomList";
}

void Extra::SetClearedRoutes(const std::string& npc) {
    ClearedRoutes = GamePlay::InTestingMode ? "1111111" : "0000000";
    const std::string badEndings = ClearedEndings::BadGroupOf(npc);
    if (GamePlay::InTestingMode || badEndings.empty()) return;

    // A non-empty group means that a player exists, since BadGroups splits empty text without one.
    const auto& user = *Cloud::Manager::Player->User;
    const size_t position = ClearedEndings::PositionOf(npc);
    if (position < user.RC.size() && position < user.NRC.size()) {
        // RC gives the first flag, NRC the second and the group the rest: '1', '0' and "10000"
        // make "1010000".
        ClearedRoutes = std::string{user.RC[position], user.NRC[position]} + badEndings;
    }
}

}  // namespace Nimbra::Control
