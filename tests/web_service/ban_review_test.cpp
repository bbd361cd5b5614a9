#include "asset_bundles/load_asset/arbiter.h"
#include "support/player_test.h"
#include "web_service/client/antiban_arbiter.h"

namespace Nimbra::WebService {
namespace {

class BanReviewFlow : public Testing::PlayerTest {
protected:
    void Review(bool canTryUnban) {
        SignIn();
        // With something to ask about, the download scene stays.
        LoadAsset::Arbiter::SplitDownloadAssetBundleManager.downloadAssetBundleList = {
            std::make_shared<LoadAsset::RemoteAsset>()};
        Game().Run("set doc Account " + userId + " Banned true");
        Cloud::Manager::runLoginProcess = true;
        AntibanArbiter::CheckIfImproperBan(userId, {}, canTryUnban);
    }
};

TEST_F(BanReviewFlow, WithoutEvidenceTheBanIsLiftedWithACompensation) {
    Review(true);
    Game().Run(R"(
        wait "suspended by mistake"
        expect request /account/unban enabled_compensation=1
        tap popup/okButton
        wait scene LoadAsset)");
}

TEST_F(BanReviewFlow, AResetTakesEverythingAndRepeatsFailedDeletions) {
    Review(false);
    Game().Run(R"(
        wait "Start over?"
        fail /account/unban 500 1
        tap popup/okButton
        advance 1s
        fail documents drop
        wait retryPopup
        expect no loadingOverlay
        heal
        tap retryPopup/okButton
        wait scene LoadAsset
        expect request /account/unban enabled_compensation=0)");
    Game().Run("expect doc User " + userId + " Hourglass 0\nexpect no-doc SaveState " + userId + "_0");
}

}  // namespace
}  // namespace Nimbra::WebService
