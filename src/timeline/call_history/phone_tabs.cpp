/*
 * Plays a sound and loads the next scene when the player moves between the phone screens or leaves
 * them.
 */
#include "timeline/call_history/phone_tabs.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "interface/control/audio.h"

namespace Nimbra::CallHistory {

void PhoneTabs::SwitchTo(const char* scene) {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BLIP_DROP);
    Control::Level::LoadScene(scene, true);
}

void PhoneTabs::LeaveForMainMenu() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene(Constants::LEVELS::MAIN_MENU, true);
    // SwitchTo makes no such call, so moving between the tabs does not drop the voice bundle.
    AssetBundleSystem::AssetBundleManager::Unload(AssetBundleSystem::BundleType::PhoneVoice);
}

}  // namespace Nimbra::CallHistory
