#include "asset_bundles/load_asset/arbiter.h"
#include "backends/local/stores.h"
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

// Another device adds to the balances between the reset's read and its write: the reset is made again over them, for
// it sets the balances to nothing rather than taking down what it read.
TEST_F(BanReviewFlow, AResetSetsTheBalancesWhateverAnotherDeviceWroteMeanwhile) {
    Review(false);
    Game().Run(R"(wait "Start over?")");
    auto calls = std::make_shared<int>(0);
    Stores().faults.Watch([=, this](const std::string& target) -> std::optional<Backends::Local::Faults::Fault> {
        // The reset reads the user and its meta data, and then writes the user.
        if (target == Backends::Local::Faults::Documents && ++*calls == 3) {
            auto user = Stores().documents.Get("User", userId).value();
            user["Hourglass"] = Platform::Cloud::Attribute(user, "Hourglass").AsInt().value_or(0) + 40;
            user["LTH"] = 70;
            Stores().documents.PutRevised("User", userId, user);
        }
        return std::nullopt;
    });
    Game().Run(R"(
        tap popup/okButton
        wait scene LoadAsset)");
    Stores().faults.Watch({});
    EXPECT_GT(*calls, 3) << "the reset was made again";
    Game().Run("expect doc User " + userId + " Hourglass 0\nexpect doc User " + userId + " LTH 0");
}

}  // namespace
}  // namespace Nimbra::WebService
