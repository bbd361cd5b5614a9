/*
 * Decides, line by line, which lines of a block that depends on hearts are released. Marker lines
 * set the condition and the kind of branch, and the lines after them are judged by that stored
 * state, so they must be taken in script order. Markers and released lines are dated in the
 * text-message thread found at construction.
 */
#include "script_engine/chat/command/heart_block.h"

#include "foundation/config/route_constants.h"
#include "foundation/formatter.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/heart.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/text_message.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command {
namespace {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;

// The part after the id sign must be exactly the heart word; without an id sign there is one piece
// and no marker.
bool IsMarker(std::string_view firstField) {
    const auto pieces = Text::Split(Text::Trim(firstField), Syntax::ID_END);
    return pieces.size() > 1 && pieces[1] == Syntax::HEART;
}

/// The player has more hearts than that with the character, or is on the character's route.
bool IsCloseTo(const std::string& code, int threshold) {
    const auto player = Cloud::Manager::Player;
    if (!player) return false;
    // Strictly more: with a threshold of 10, 10 hearts fail and 11 pass. Missing heart data leaves
    // the decision to the route.
    if (player->Heart && player->Heart->FindNpcNameHeart(code) > threshold) return true;
    if (!player->CurrentSaveState) return false;
    const std::string& route = player->CurrentSaveState->Route;
    // Every special route has an "s" in its code.
    return code == Constants::NAMES::CORVIN ? route == Constants::SPC_ROUTES::CORVIN : Text::Contains(route, code);
}

}  // namespace

HeartBlock::HeartBlock() : thread(Cloud::Manager::GetCurrentTextMessage()) {}

HeartBlock::Verdict HeartBlock::Take(const std::string& line, const std::string& uid, bool answerCollected) {
    const auto fields = Text::Split(Formatter::RemoveBrackets(line), Syntax::DELIMITER);
    if (fields.size() < 2) return Verdict::Skip;
    const auto code = Text::Trim(fields[1]);
    // Tested before the marker check, so an end line is not dated.
    if (code == Syntax::HEART_END) return Verdict::EndStep;

    if (!IsMarker(fields[0])) {
        if (answerCollected || !IsBranchTaken()) return Verdict::Skip;
        Date(uid);
        return Verdict::Release;
    }

    Date(uid);
    isOpen = true;
    if (Constants::NAMES::SHORT_TO_NAME_MAP.contains(code)) {
        // A missing or unreadable threshold counts as 0, so a single heart is enough.
        condition = IsCloseTo(code, fields.size() > 2 ? Text::ParseInt(fields[2]).value_or(0) : 0);
        branch = Branch::Npc;
    } else if (code == Syntax::HEART_ELSE) {
        // Leaves `condition` as the character's marker set it.
        branch = Branch::Else;
    }
    return Verdict::Skip;
}

void HeartBlock::Date(const std::string& uid) const {
    if (thread) thread->AppendDatedUidDirectly(uid);
}

}  // namespace Nimbra::Chat::Command
