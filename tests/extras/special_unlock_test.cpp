#include <gtest/gtest.h>

#include "app/services.h"
#include "backends/local/local_services.h"
#include "progress/cloud/manager.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using Backends::Local::Faults;
using SpecialUnlock = Testing::GameTest;

TEST_F(SpecialUnlock, StandsWhenItsReceiptCannotBeSaved) {
    options.firstScene = "Splash";
    Game().Include("steps/sign-up.journey");
    Game().Run(
        "set doc User $user Hourglass 300\ntap specialButton\ntap Christmas/detailButton\n"
        "tap Christmas/buyButton");

    // The game asks its stores on its main thread, so the spy may read what the game holds: the receipt is written
    // down just before it is saved.
    static bool failed = false;
    App::Services::Local()->Data().faults.Watch([](const std::string& target) -> std::optional<Faults::Fault> {
        if (target != Faults::Documents || failed || Cloud::Manager::Player->CloudMetaData->DLC.empty()) return {};
        failed = true;
        return Faults::Fault{.How = Faults::Fault::Kind::Status, .Status = 500};
    });
    Game().Run(
        "tap popup/okButton\nexpect popup/\"All done\"\ntap popup/okButton\ntap popup/okButton\n"
        "expect no loadingOverlay\nexpect Christmas/enterButton\nexpect doc User $user Hourglass 200\n"
        "expect doc UserMeta $user DLC null");
    EXPECT_TRUE(failed);
}

TEST_F(SpecialUnlock, AChristmasSaleIsWrittenInTheLanguageAndChargedAtItsPrice) {
    options.firstScene = "Splash";
    options.language = "es-ES";
    Game().Run(R"(announce events [{"event_code":6,"end_datetime":"2031-01-01 00:00:00","parameters":{"rate":"30"},)"
               R"("msg":{"ko_KR":"Christmas"}}])");
    Game().Include("steps/sign-up.journey");
    // Spanish sets the sign apart with a space that does not break.
    const std::string share = "\"30\u00A0%\"";
    Game().Run("set doc User $user Hourglass 300\ntap specialButton\nexpect Christmas/ImagePercentageFront/" + share +
               "\ntap Christmas/detailButton\nexpect Christmas/ButtonPercentage/" + share);
    Game().Run(R"(expect Christmas/DiscountCostText/"70"
        tap Christmas/buyButton
        tap popup/okButton
        wait popup/okButton
        expect doc User $user Hourglass 230
        expect request /user/open_special_item hourglass_cost=70)");
}

}  // namespace
}  // namespace Nimbra
