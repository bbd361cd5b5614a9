/*
 * Records the endings the player has reached, as flag strings in the user document, and resets the
 * live slot for a new game. UpdateEnding reloads the user, lets WriteEnding choose the method that
 * marks the flag, saves if UserIsDirty was set, reloads, and then compares the user with a clone
 * taken before the edit to decide on a popup. ResetProgress clears local data first, then deletes
 * the cloud archive, and starts the new game from the callback of that deletion. Both depend on
 * this order, since later steps read what earlier ones leave behind.
 */
#include "progress/cloud/player.h"

#include <algorithm>
#include <array>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/log.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/save/flags.h"
#include "progress/real_time/data_arbiter.h"
#include "progress/storage/persistent/arbiter.h"
#include "story_tables/config/ivrel_after.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Flags = Save::Flags;
namespace Log = Platform::Log;
namespace Text = Platform::Text;
using Control::Extra;
using Control::Loggly;
using Control::Route;
using Control::Special;
using Control::UserInterface;
using Platform::Action;
using Notifications = Native::PushNotificationManager;
using SaveFiles = Storage::Persistent::Arbiter;
namespace ENDINGS = Constants::ENDINGS;

/// In the order of their positions within a character's group.
constexpr std::array kBadKinds{"b", "b_r", "b2", "b3", "b2_r"};

// Searches from the last kind back to the first, so a longer kind wins over the shorter ones
// inside it. A name with "b2_r" also contains "b2" and "b", yet gives 4, and one with "b_r" gives
// 1 and not 0. A name with none of them gives -1.
int BadKindOf(const std::string& scriptName) {
    int kind = static_cast<int>(kBadKinds.size()) - 1;
    while (kind >= 0 && !Text::Contains(scriptName, kBadKinds[kind])) --kind;
    return kind;
}

int CommonBadPosition(const std::string& route) {
    if (Text::Contains(route, Constants::ROUTES::COMMON_1)) return 0;
    // A route that names neither of the first two common routes falls to position 2.
    return Text::Contains(route, Constants::ROUTES::COMMON_2) ? 1 : 2;
}

/// Marks the first of `endings` that the name contains; false when it contains none.
bool MarkFirstContained(std::string& flags, const Constants::TextList& endings, const std::string& scriptName) {
    // The first match in list order wins, so if one ending's name is part of another's, the longer
    // one must stand earlier in the list.
    const auto found =
        std::ranges::find_if(endings, [&](const auto& ending) { return Text::Contains(scriptName, ending); });
    // Padded before the marking, so that a string stored for a shorter list has a place for the
    // found ending. The padded string is kept even when nothing matches.
    flags = Flags::Padded(flags, endings.size());
    // The test for the end comes first, so Set is not called with the position past the last
    // ending.
    return found != endings.end() && Flags::Set(flags, static_cast<int>(found - endings.begin()));
}

std::string CurrentScriptName(const Player& player) {
    // Without a current script the name is empty, and callers need no test of their own.
    return player.CurrentScript ? player.CurrentScript->Name.c_str() : "";
}

void WriteEnding(Player& player, const std::string& scriptName, const std::string& character,
                 const std::string& endType) {
    // For the three special routes `scriptName` does no more than choose the branch: their methods
    // look up the current script themselves. `character` and `endType` matter for the original
    // story alone.
    if (Special::IsChristmasRoute(scriptName)) return player.SetChristmasEnding();
    if (Special::IsAprilFoolsRoute(scriptName)) return player.SetAprilFoolsEnding();
    if (Special::IsIvrelAfterRoute(scriptName)) return player.SetIvrelAfterEnding();
    player.SetOriginalEnding(scriptName, character, endType);
}

/// Nothing waits for these deletions.
void DeleteRestOfLiveSlot(Player& player) {
    const std::string userId = player.User->ID;
    // Reads the keys of the user and of the live slot, so this has to run before StartNewGame
    // replaces CurrentSaveState and unsets the user's keys.
    std::vector keys{player.ResolvePreviousS3KeyName()};
    if (const auto& live = player.CurrentSaveState) {
        keys.push_back(live->GetSafeS3Key(userId));
        keys.push_back(live->PreviousS3KeyName);
    }
    for (const auto& key : keys) player.SafelyDeleteS3Object(key, {}, {}, nullptr, true);
    // The legacy key is built from the user id on an empty SaveState, so it is deleted even when
    // no slot is live.
    player.DeleteS3Object(Save::SaveState().GetLegacyS3Key(userId));
    player.DeleteAsync<Save::SaveState>(Save::SaveState::BuildId(userId, 0));
}

void StartNewGame(Player& player, const std::string& route, const Action& stored) {
    player.CurrentSaveState = Save::SaveState::MakeNewGame(*player.User, route);
    Notifications::CancelAllNotifications();
    // With no archive key in the user document there is nothing to unset, and the extra save of
    // the user is skipped.
    if (!player.User->HasValidS3Key() && !player.User->HasValidPreviousS3Key())
        return player.StoreCurrentSaveState(stored);

    player.User->SaveS3KeyName.Unset();
    player.User->PreviousSaveS3KeyName.Unset();
    // The slot is stored after the user is saved, so the stored user no longer names the deleted
    // archives by the time the new game is written.
    player.MultiAttemptSaveAsync(player.User, [&player, stored] { player.StoreCurrentSaveState(stored); });
}

}  // namespace

void Player::UpdateEnding(const std::string& scriptName, const std::string& character, const std::string& endType,
                          const Action& success, const Action& /*fail*/) {
    ReloadRemoteUserAsync([=, this](const auto&) {
        // Taken after the reload and before the edit, so the popup's comparison does not count
        // changes that the first reload brought in.
        const auto oldData = User->GetClone();
        Manager::EditPlayerData([&] { WriteEnding(*this, scriptName, character, endType); });
        SaveIfDirty([=, this] {
            // The second reload fills User with the stored document, and the popup then compares
            // that with the clone.
            ReloadRemoteUserAsync([=, this](const auto&) { ShowAdditionalContentsPopup(oldData, success); });
        });
    });
    UserIsDirty = false;
}

void Player::SetOriginalEnding(const std::string& scriptName, const std::string& character,
                               const std::string& endType) {
    const auto& positions = Constants::ROUTES::ROUTE_INDEX_MAP;
    // A character outside the map gets -1. BadEndingRewrite relies on this to tell unknown
    // characters from known ones, and ignores the position for common routes.
    const int position = positions.contains(character) ? positions.at(character) : -1;
    if (endType == ENDINGS::ORIGINAL::TYPE::NORMAL) GoodOrNormalEndingRewrite(endType, User->NRC, position);
    if (endType == ENDINGS::ORIGINAL::TYPE::GOOD) GoodOrNormalEndingRewrite(endType, User->RC, position);
    if (endType == ENDINGS::ORIGINAL::TYPE::BAD) BadEndingRewrite(User->BRC, position, character, scriptName);
}

// Takes the flags by value, marks the copy and writes it back to the field that `endType` names.
// The user becomes dirty when Set reports a mark.
void Player::GoodOrNormalEndingRewrite(const std::string& endType, std::string flags, int position) {
    if (Flags::Set(flags, position)) UserIsDirty = true;
    (endType == ENDINGS::ORIGINAL::TYPE::NORMAL ? User->NRC : User->RC) = flags;
}

// The flags are groups divided by '/': group 0 is for the common routes, and a character at
// position p has group p + 1. For a character at position 2 and a script name with "b3", the mark
// goes to position 3 of group 3.
void Player::BadEndingRewrite(const std::string& flags, int position, const std::string& character,
                              const std::string& scriptName) {
    const bool isCommon = Text::Contains(character, Constants::ROUTES::COMMON_BASE_CHAR);
    auto groups = Text::Split(flags, '/');
    const int group = isCommon ? 0 : position + 1;
    // Checked before `groups` is indexed. An unknown character, or a string with too few groups,
    // is logged and leaves BRC and UserIsDirty as they were.
    if ((!isCommon && position < 0) || group >= std::ssize(groups)) {
        return Log::Warning("There is no place for the bad ending {} of \"{}\"", scriptName, character);
    }
    // On a common route `character` carries the route's name, so it decides the position there and
    // the script name does not.
    Flags::Set(groups[group], isCommon ? CommonBadPosition(character) : BadKindOf(scriptName));
    User->BRC = Text::Join("/", groups);
    UserIsDirty = true;
}

void Player::SetChristmasEnding() {
    const std::string name = CurrentScriptName(*this);
    const bool marked = MarkFirstContained(User->SP_CC, ENDINGS::SPECIAL::CHRISTMAS::ENDING_LIST, name);
    if (marked) UserIsDirty = true;
    Loggly::LogNotice(marked ? "Client.Christmas_Save_Success" : "Client.Christmas_Save_Error",
                      Text::Format("SP_CC : {0} / Ending Script Name : {1}", User->SP_CC, name));
}

void Player::SetIvrelAfterEnding() {
    const std::string name = CurrentScriptName(*this);
    const auto& endings = Config::IvrelAfter::Ending::ENDING_LIST;
    auto& flags = User->IVREL_AFTER_ENDING;
    // Judged before the marking, to compare with the state afterwards. The notice below is then
    // raised by the ending that completes the condition, and not again by later ones.
    const bool wasCleared = Route::IsClearIvrelAfterGoodEndingOrNormal(Flags::Padded(flags, endings.size()));
    // A BranchScript stands in for the current script when one is set.
    const bool marked = MarkFirstContained(flags, endings, BranchScript.empty() ? name : BranchScript);
    if (marked) UserIsDirty = true;
    Loggly::LogNotice(marked ? "Client.IvrelAfter_Save_Success" : "Client.IvrelAfter_Save_Error",
                      Text::Format("IVREL_AFTER_ENDING : {0} / Ending Script Name : {1}", flags, name));
    if (!wasCleared && Route::IsClearIvrelAfterGoodEndingOrNormal(flags))
        Extra::ModeSelectIvrelEndingClearNotice = true;
    // Cleared once used, or the next ending would be marked under this branch's name.
    BranchScript.clear();
}

void Player::SetAprilFoolsEnding() {
    const auto& endings = ENDINGS::SPECIAL::APRILFOOLS::ENDING_LIST;
    // Gives each ending of the list a place, with '0' for new ones, and cuts off places beyond the
    // list.
    User->SP_FC.resize(endings.size(), '0');
    for (int position = 0; position < std::ssize(endings); ++position) {
        // The whole name must equal the common part followed by the ending, whereas the Christmas
        // and IvrelAfter endings just need to be contained in the name.
        if (Constants::SPF_ROUTES::COMMON_1 + endings[position] != CurrentScriptName(*this)) continue;
        Flags::Set(User->SP_FC, position);
        UserIsDirty = true;
    }
}

void Player::ShowAdditionalContentsPopup(const std::shared_ptr<Save::User>& oldData, const Action& callback) {
    if (!callback) return;
    const auto changed = [&](Save::NullableText Save::User::*flags) {
        // Without old data nothing counts as changed, so the callback runs at once and no popup
        // appears.
        return oldData && (*User).*flags != (*oldData).*flags;
    };
    const bool ringtone = changed(&Save::User::RC) || changed(&Save::User::NRC);
    const bool afterEnding = changed(&Save::User::RC) && !IsAnotherStory();
    const bool downloadable = changed(&Save::User::SP_CC) || changed(&Save::User::AE_VD) || changed(&Save::User::SP_FC);
    // BRC is not among the compared fields, so a bad ending by itself goes straight to the
    // callback. A change of RC alone, outside another story, shows the popup with the ringtone and
    // the after ending.
    if (!ringtone && !downloadable) return callback();
    UserInterface::ShowAdditionalContentsPopup(ringtone, true, afterEnding, downloadable, callback);
}

void Player::ResetProgress(const Action& success, const std::string& route, bool closeOverlay) {
    Prompts::ShowOverlay("general.processing");
    // Local data goes before the cloud has answered, so it is gone even if the archive cannot be
    // deleted. A retry starts from the top and repeats these steps on empty data.
    SaveFiles::DeleteAllData();
    ClearSlotRecords();
    Nimbra::RealTime::DataArbiter::ResetShownItems();

    const auto archiveDeleted = [=, this] {
        // Must come before StartNewGame, which replaces the slot whose keys are read here.
        DeleteRestOfLiveSlot(*this);
        StartNewGame(*this, route, [=] {
            if (closeOverlay) UserInterface::SoftLoadingViewOblirerate();
            success();
        });
    };
    const Action again = Guard([=, this] { ResetProgress(success, route, closeOverlay); });
    SafelyDeleteS3Object(
        ResolveS3KeyName(), archiveDeleted, [again] { Prompts::OfferRetry("general.error_network", again); }, nullptr,
        true);
}

void Player::ClearSlotRecords() {
    Scripts.clear();
    TextMessages.clear();
    Emails.clear();
    CallHistory.clear();
    // A new object replaces the old one, so whoever still holds the old pointer keeps the old
    // counts.
    Heart = std::make_shared<Save::Heart>();
}

}  // namespace Nimbra::Cloud::Client
