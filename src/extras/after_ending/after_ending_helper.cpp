/*
 * Decides from the player's cleared endings, secret episodes and purchases whether an after ending
 * is open to them.
 */
#include "extras/after_ending/after_ending_helper.h"

#include "foundation/config/constants.h"
#include "game_flow/control/route.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::AfterEnding {

namespace TYPE = Constants::AFTER_ENDING::TYPE;

bool AfterEndingHelper::GetAfterEndingState(const std::string& endingType) {
    if (!Cloud::Manager::Player) return false;
    const auto& user = *Cloud::Manager::Player->User;
    const auto isCleared = [](const std::string& endings, const std::string& character) {
        // For "g" the position is 1, so "0100000" counts as cleared; a code not listed, or a
        // string too short, does not.
        const int position = CharacterEndingTypes.IndexOf(character);
        return position >= 0 && position < std::ssize(endings) && endings[position] == '1';
    };

    // What follows are second ways in, for some endings only.
    if (isCleared(user.RC, endingType)) return true;
    if (endingType == TYPE::TOLVEK) return isCleared(user.NRC, endingType);
    if (endingType == TYPE::SECRET1) return isCleared(user.RC, TYPE::CORVIN);
    // A single '0' among the padded flags is enough to refuse.
    if (endingType == TYPE::SECRET2)
        return Cloud::Save::Flags::Padded(user.S1E, kSecretEpisodes).find('0') == std::string::npos;
    if (endingType == TYPE::SOREL) return user.IsIvrelAfterBuy;
    return endingType == TYPE::TORVANE && (Control::Route::IsDaltorvaneBadRouteClear() || user.IsDaltorvaneDlcBuy);
}

}  // namespace Nimbra::AfterEnding
