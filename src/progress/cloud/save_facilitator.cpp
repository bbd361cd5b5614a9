/*
 * Fills the live slot from the device's files, either directly or once a popup is acknowledged,
 * and then runs the callback. Without a player nothing is loaded and the callback does not run.
 */
#include "progress/cloud/save_facilitator.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "progress/cloud/manager.h"
#include "progress/storage/persistent/arbiter.h"

namespace Nimbra::Cloud::Client {

using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;

void SaveFacilitator::ShowLocalLoadNotice(const Action& callback, const std::string& translationKey) {
    UserInterface::ShowPopupOK(Translation::Get(translationKey), [callback] { InitNewSaveDataFromDisk(callback); });
}

void SaveFacilitator::InitNewSaveDataFromDisk(const Action& callback) {
    const auto player = Manager::Player;
    if (!player) return;
    // Tested before any load: damaged files go to the recovery, which is given the callback, and
    // the rest is skipped.
    if (Storage::Persistent::Arbiter::IsSaveDataDamaged()) return player->RecoverDamagedSaveData(callback);
    player->LoadDiskData(true);
    Loggly::LogNotice(Constants::LOGGLY::NOTICE::START_LOAD_LOCALDATA,
                      "LoadDiskData Complete : Cloud.Client.SaveFacilitator.InitNewSaveDataFromDisk Line 50");
    // The callback may count on a state even when the load brought none.
    if (!player->CurrentSaveState) player->CurrentSaveState = Save::SaveState::MakeNewGame(*player->User);
    callback();
}

}  // namespace Nimbra::Cloud::Client
