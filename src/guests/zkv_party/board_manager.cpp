#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "guests/zkv_party/archive_manager.h"
#include "guests/zkv_party/component/guest_display.h"
#include "interface/control/audio.h"
#include "platform/log.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra::ZkvParty {

/// The party at the end of a route. Settles who comes, and hands them to the display.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override { AssetBundleSystem::AssetBundleManager::Unload(Constants::ASSET_BUNDLE::GUEST); }

private:
    Platform::Link<ZkvParty::Component::GuestDisplay> guestDisplay{this, "guestDisplay"};
};

void BoardManager::Awake() {
    try {
        guestDisplay->Comments = ArchiveManager().Comments;
    } catch (const std::runtime_error& fault) {
        // The guests then come in silence, so that the ending stays within reach.
        Platform::Log::Warning("{}", fault.what());
    }
    guestDisplay->Emails = Cloud::Manager::Player->BuildGoodRatedEmails();
    Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::PARTY_VIEW,
                               Platform::Text::Format("Guest Invitation Number : {0}", guestDisplay->Emails.size()));
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::G);
}

}  // namespace Nimbra::ZkvParty

NIMBRA_COMPONENT(Nimbra::ZkvParty::BoardManager)
