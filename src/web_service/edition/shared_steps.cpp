/*
 * Holds free functions for splash sound, crash reports, decoding, the account popup and sign-out,
 * which keep no state of their own. Those that touch the player's session go through the cloud
 * Manager.
 */
#include "web_service/edition/shared_steps.h"

#include "foundation/config/constants.h"
#include "foundation/probability.h"
#include "home/setting/manage_account_popup.h"
#include "home/setting/with_sound.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "progress/cloud/manager.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Edition {

using Cloud::Manager;

void PlaySplashVoice(const std::vector<Platform::AudioClip>& voices, Platform::Ref<Platform::AudioSource> source) {
    // Checked before the draw, since an empty list has no index to choose.
    if (!source || voices.empty()) return;
    source->SetClip(voices[Probability::Next(0, static_cast<int>(voices.size()))]);
    source->Play();
}

void StartCrashReporter(const Platform::EditionSettings& edition) {
    // The report carries the user id, so without a player the reporter is not started.
    if (!Manager::Player) return;
    Platform::Desktop::StartCrashReporter(Platform::Device::PersistentDataPath() / "crashes",
                                          edition.CrashReportProjectId, Constants::DEVICE::VERSION(),
                                          Manager::GetUserId());
}

std::string DecodePiece(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? Platform::Codec::FromBase64(pieces[index]).value_or("") : "";
}

void ResetAccountPopup(PublisherBase::AccountPopup& popup) {
    popup.emailInputPopup.Item().Hide();
    popup.passwordInputPopup.Hide();
    popup.deleteAccountPopup.Hide();
    popup.registerContainer.Item().Hide();
    // The action holds its own copy of the item, not a reference to `popup`, because it runs on a
    // later click.
    popup.closeButton.SetAction(WithSound(Constants::AUDIO::SFX::DIGI_COWBELL, [item = popup.Self()] { item.Hide(); }));
}

void EndSession() {
    Manager::SetIsLoggedIn(false);
    WebService::SessionArbiter::DeleteData();
    // Otherwise notifications already scheduled could still appear after the player has signed
    // out.
    Native::PushNotificationManager::CancelAllNotifications();
    Manager::Logout();
}

}  // namespace Nimbra::Edition
