// The commands that change what the player takes away from a script.

#include "foundation/config/constants.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/heart.h"
#include "progress/cloud/save/script.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/foundation/add.h"
#include "script_engine/chat/command/foundation/game_over.h"
#include "script_engine/chat/command/foundation/minus.h"
#include "script_engine/chat/command/foundation/plus.h"
#include "script_engine/chat/command/foundation/text_message.h"
#include "script_engine/chat/command/foundation/trigger.h"

namespace Nimbra::Chat::Command::Foundation {
namespace {

namespace Text = Platform::Text;
using Controller::Arbiter;
using Controller::General;

// Maps the spellings used in scripts to image names; "good", "goodEnd" and "fgood" all lead to
// "good_end". The match is exact and respects case, so "Good" is not found.
constexpr std::pair<std::string_view, std::string_view> kEndingImages[] = {
    {"xgood", "xgood"}, {"good", "good_end"},  {"goodEnd", "good_end"}, {"fgood", "good_end"},
    {"bad", "bad_end"}, {"badEnd", "bad_end"}, {"xbad", "xbad"},
};

// An unknown or empty type is no error: it falls through the table to "normal_end".
std::string EndingImageOf(std::string_view endType) {
    for (const auto& [type, image] : kEndingImages) {
        if (type == endType) return std::string(image);
    }
    return "normal_end";
}

/// Whose ending a script holds: a character code, or "c" with the number of a common route.
std::string EndingOwnerOf(const std::string& scriptName) {
    // The common part is cut out before the first character is taken; otherwise a name that starts
    // with it would give the letter of that part instead of the character.
    if (Control::Special::IsChristmasRoute(scriptName)) {
        return Text::Replace(scriptName, Constants::SPC_ROUTES::COMMON_1, "").substr(0, 1);
    }
    // "c2_x" gives "c2", while "h_x" gives "h". An empty name gives an empty owner, since substr
    // from 0 does not throw.
    return scriptName.substr(0, scriptName.starts_with(Constants::ROUTES::COMMON_BASE_CHAR) ? 2 : 1);
}

}  // namespace

Plus::Plus(std::string content, std::string uid)
    : BaseCommand(std::move(content)), route(EnclosedArgument(Content)), uniqueId(std::move(uid)) {}

void Plus::Perform() {
    // A judge point needs no current controller and no animation. Once the after episode has been
    // seen it is not given, and the line does not fall through to the hearts.
    if (route == Constants::NAMES::JUDGE) {
        if (!Control::GamePlay::InTolvekAfterEpisodeSeen) General::PlusJudge(uniqueId);
    } else if (!route.empty() && Arbiter::Current) {
        Arbiter::Current->ShowHeartAnimation(true, route, uniqueId, Constants::HEART::PLUS);
    }
}

Minus::Minus(std::string content, std::string uid)
    : BaseCommand(std::move(content)), route(Argument(Content)), uniqueId(std::move(uid)) {}

void Minus::Perform() {
    // There is no special case for the judge here: any non-empty route goes to the animation, with
    // false marking a loss.
    if (!route.empty() && Arbiter::Current) {
        Arbiter::Current->ShowHeartAnimation(false, route, uniqueId, Constants::HEART::MINUS);
    }
}

void Trigger::Perform() {
    const auto player = Cloud::Manager::Player;
    // The argument is stored only if the line has a second field, so a bare command keeps the
    // earlier trigger. Extra mode leaves the heart data untouched.
    if (player && !Control::Extra::ExtraMode && Fields(Content).size() > 1) player->Heart->Trigger = Argument(Content);
}

TextMessage::TextMessage(std::string content) : BaseCommand(std::move(content)), section(Argument(Content)) {
    // The character is what follows the last underscore: "day_02_h" gives "h". Without an
    // underscore npc stays empty and Perform sends nothing.
    if (const auto last = section.rfind('_'); last != std::string::npos) npc = section.substr(last + 1);
}

void TextMessage::Perform() {
    if (npc.empty() || Control::GamePlay::InTestingMode || !Archive::Stem::DialogueManager().IsPresent) return;
    Storage::Temporary::Arbiter::AddTextMessage(npc, section, true);
}

Add::Add(std::string content) : BaseCommand(std::move(content)), name(EnclosedArgument(Content)) {}

void Add::Perform() { General::AddGuest(Text::ToLower(name)); }

// Collects all that Perform passes on. In extra mode it stops at once, which fits Perform skipping
// InitGameOver there.
GameOver::GameOver(std::string content) : BaseCommand(std::move(content)) {
    if (Control::Extra::ExtraMode) return;
    endType = Argument(Content);
    endingImage = EndingImageOf(endType);
    // Skipping stops as soon as the command is built, before it is performed.
    if (Arbiter::Current) Arbiter::Current->Config.IsSkipping = false;

    const auto player = Cloud::Manager::Player;
    // Without a login, player or current script the image and type are already set, but route and
    // owner stay empty.
    if (!Cloud::Manager::IsLoggedIn() || !player || !player->CurrentScript) return;
    currentScriptName = player->CurrentScript->Name;
    route = Cloud::Manager::GetCurrentRoute();
    npcNmae = EndingOwnerOf(currentScriptName);
}

void GameOver::Perform() {
    const auto controller = Arbiter::Current;
    if (!controller) return;
    controller->Config.IsGameover = true;
    if (!Control::Extra::ExtraMode) controller->InitGameOver(endingImage, route, npcNmae, endType);
    // Reached in extra mode too, so the script ends there without the game-over setup.
    controller->CommandEngine.ReportEnd();
}

}  // namespace Nimbra::Chat::Command::Foundation
