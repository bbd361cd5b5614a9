/*
 * Leads the player out of a state in which the local save files are damaged. The files are first
 * set aside, then the slot list is loaded, and a popup offers the backup, the cloud slots and a
 * new game. A choice that works ends in the caller's callback, and a slot that fails to load
 * brings the popup back.
 */
#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/text.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save_facilitator.h"
#include "progress/storage/persistent/arbiter.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using SaveFiles = Storage::Persistent::Arbiter;
using Slot = std::shared_ptr<Save::SaveState>;

// Accepts an empty slot pointer, so BackupSaveState can be tested before it is known to exist.
bool HasArchive(const Slot& slot) { return slot && slot->HasValidS3Key(); }

}  // namespace

void Player::RecoverDamagedSaveData(const Action& callback) {
    Loggly::LogNotice(Constants::LOGGLY::NOTICE::LOAD_FAIL, "The save files fail their checks in both folders");
    // A returned value is the failure text. Nothing is loaded until this step succeeds, and a
    // retry starts the whole method again.
    if (const auto failure = SaveFiles::SetDamagedDataAside()) {
        UserInterface::ShowRetryPopup(*failure, Guard([=, this] { RecoverDamagedSaveData(callback); }));
        return;
    }
    // A list that cannot be had still leaves the backup and a new game.
    const Action offer = Guard([=, this] { OfferWhatRemains(callback); });
    LoadSaveStates(offer, false, offer);
}

void Player::OfferWhatRemains(const Action& callback) {
    UserInterface::SoftLoadingViewOblirerate();
    // Older damaged copies are removed only once a choice has worked; a failed load leaves them in
    // place.
    const Action chosen = [callback] {
        SaveFiles::RemoveOlderDamagedCopies();
        callback();
    };
    std::vector<std::string> texts;
    std::vector<Action> actions;
    // Fills texts and actions in step, because an entry and its action share an index. The stored
    // actions copy the slot, so they stay valid after this method returns.
    const auto offer = [&](const Slot& slot, std::string text) {
        texts.push_back(std::move(text));
        actions.push_back(
            Guard([=, this] { LoadSaveStateData(slot, chosen, Guard([=, this] { OfferWhatRemains(callback); })); }));
    };
    if (HasArchive(BackupSaveState))
        offer(BackupSaveState, Text::Format(Translation::Get("save.damaged_backup_slot"), BackupSaveState->Day));
    // Sorting a copy leaves the order of SaveStates alone. The backup slot is left out because it
    // has been offered above.
    std::vector<Slot> slots;
    std::ranges::copy_if(SaveStates, std::back_inserter(slots), [](const Slot& slot) {
        return HasArchive(slot) && slot->Index != Constants::SAVE_STATE::BACKUP_SLOT;
    });
    std::ranges::sort(slots, {}, &Save::SaveState::Index);
    for (const auto& slot : slots)
        offer(slot, Text::Format(Translation::Get("save.damaged_cloud_slot"), slot->Index, slot->Day));

    // Must be built before the new-game entry is added, since texts would otherwise never be empty
    // here.
    const std::string message = Translation::Get("save.damaged_both") +
                                Translation::Get(texts.empty() ? "save.damaged_no_slots" : "save.damaged_offer_slots");
    // The damaged files are aside by now; without the folders, a new game starts from nothing.
    texts.push_back(Translation::Get("save.damaged_new_game"));
    actions.push_back([chosen] {
        SaveFiles::DiscardDamagedData();
        SaveFacilitator::InitNewSaveDataFromDisk(chosen);
    });
    UserInterface::ShowSelectPopup(message, texts, actions, {}, false);
}

}  // namespace Nimbra::Cloud::Client
