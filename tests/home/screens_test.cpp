#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "home/main_menu/board_manager.h"
#include "home/space_ship/space_ship_controller.h"
#include "platform/files.h"
#include "platform/notifications.h"
#include "platform/settings.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "support/game_test.h"
#include "web_service/native/push/control.h"

namespace Nimbra {
namespace {

using Cloud::Manager;
using Constants::SETTING::PREFS::DONATION_DUPLICATE;
using MainMenu::BoardManager;
using Platform::StoredSettings;

class HomeScreens : public Testing::GameTest {
protected:
    void SetUp() override {
        StartAsNewPlayer();
        Game().Advance(1);
    }

    void Open(const char* scene) {
        Control::Level::LoadScene(scene, false);
        Game().Advance(1);
    }
};

TEST_F(HomeScreens, BadgesStopAt99AndSpecialStoriesCloseTheMail) {
    BoardManager::UpdateEmailCount(130);
    Game().Run("expect emailDisplayNotice/\"99\"");
    BoardManager::UpdateEmailCount(7);
    Game().Run("expect emailDisplayNotice/\"7\"\nexpect no emailDisplayNotice/digit1");
    BoardManager::UpdateEmailCount(0);
    Game().Run("expect no emailDisplayNotice/badge");

    Manager::Player->CurrentSaveState->Route = "sa";
    Open("MainMenu");
    BoardManager::UpdateEmailCount(3);
    Game().Run("expect disabled emailButton\nexpect no emailDisplayNotice/badge\nexpect buttonBigCircle3");
    EXPECT_FALSE(Game().Shows("guestButton"));
}

TEST_F(HomeScreens, WithoutARewardPageTheRewardIsAnnouncedAtOnce) {
    Platform::Settings::Current().Links["news_feed"] = "";
    Manager::ShowRewardRecevied = true;
    Manager::Reward = 5;
    Open("MainMenu");
    Game().Run(R"(
        expect no webViewPopup
        expect popup/"Here are 5 hourglasses"
        tap popup/okButton
        wait no loadingOverlay
        expect request /update_reward
        )");
    EXPECT_FALSE(Manager::ShowRewardRecevied);
    Open("MainMenu");
    Game().Run("expect no popup/\"hourglasses\"");
}

TEST_F(HomeScreens, TheShipAndTheGaugeLabelRestBetweenTheMovesThatShow) {
    Open("MainMenu");
    Game().Advance(5);
    const Platform::Object ship = Game().Find("SpaceShipObj").front(), label = Game().Find("GaugeLabel").front();
    ASSERT_TRUE(Manager::Player->User->ASS) << "a flight is under way";
    int moves = 0, texts = 0;
    for (int frame = 0; frame < 4 * Platform::Frame::kPerSecond; ++frame) {
        const Platform::Vector2 at = ship.Offset();
        const std::string text = label.Get("text").AsText();
        Game().Step();
        moves += ship.Offset() != at;
        texts += label.Get("text").AsText() != text;
    }
    // The flight lasts minutes: the ship creeps by a fraction of a unit a second, in steps that show now and then, a
    // few of them in these seconds even on the longest flight.
    EXPECT_GE(moves, 2);
    EXPECT_LE(moves, 8);
    // The figures roll for one second in two.
    EXPECT_GE(texts, 10);
    EXPECT_LE(texts, 22);
}

TEST_F(HomeScreens, ChatroomNoticesSwitchedOffAndOnAreScheduledAgain) {
    const auto chatroomNotices = [] { return Native::Push::Control::GetAllChatroomNotificationsID().size(); };
    const auto scheduled = [] { return Platform::Notifications::Scheduled().size(); };
    Game().Run("tap settingButton\ntap pushButton\ntap chatroomSlideToggle\nexpect chatroomSlideToggle/offImage");
    EXPECT_EQ(chatroomNotices(), 0u);
    const auto others = scheduled();
    Game().Run("tap chatroomSlideToggle\nexpect chatroomSlideToggle/onImage");
    EXPECT_GT(chatroomNotices(), 0u) << "the rooms still to open are announced again";
    EXPECT_EQ(scheduled(), others + chatroomNotices());
}

TEST_F(HomeScreens, ShipMessagesThatCannotBeChosenAreTheFirstDaysAndReported) {
    const auto ship = MainMenu::SpaceShipController::Instance();
    ASSERT_TRUE(ship);
    ship->SetTranslationList("c1_1");
    const auto firstDay = ship->MsgString;
    ASSERT_FALSE(firstDay.empty());

    ship->SetTranslationList("c1_3");
    const auto player = std::exchange(Manager::Player, nullptr);
    ship->SetTranslationList({});
    Manager::Player = player;
    EXPECT_EQ(ship->MsgString, firstDay);
    Game().Run("expect request /inputs notice=error.spaceship_touch_msg_load_exception");
}

TEST_F(HomeScreens, APictureThatFailsToLoadStaysNew) {
    using AssetBundleSystem::AssetBundleManager;
    Game().Run("tap albumButton\ntap album_c/viewButton\nwait scene PhotoType");
    Platform::Files::Delete(AssetBundleManager::GetRelativePath("Texture/BigImage/mizzle_teapot"));
    AssetBundleManager::ClearCache();
    Game().Run("tap photo_mizzle_teapot/button\ntap imageViewer/closeButton\nexpect photo_mizzle_teapot/newImage");
    EXPECT_TRUE(Manager::GetPhoto()->HasAnyNewPhotos());
}

TEST_F(HomeScreens, ADonationIsRecordedOnTheBackupOnce) {
    const auto& live = *Manager::Player->CurrentSaveState;
    Manager::Player->BackupSaveState = Cloud::Save::SaveState::MakeFor(
        *Manager::Player->User, Constants::SAVE_STATE::BACKUP_SLOT, live.Day, live.SlotName, live);
    StoredSettings::SetString(DONATION_DUPLICATE, "False");
    Open("ZkvDonation");
    Game().Run("tap ConfirmButton\ntap historyButton\ntap closeHistoryButton");
    Game().Run(R"(fail documents 500
        tap goose
        tap ConfirmButton
        advance 2s
        expect no-request /info/donation/select_update
        heal
        tap ConfirmButton
        tap cellar
        tap CancelButton
        tap goose
        tap ConfirmButton
        wait "gift number 1."
        wait CountLabel/"1"
        expect request /info/donation/select_update value=goose
        tap ConfirmButton
        wait scene ModeSelect)");
    EXPECT_TRUE(Manager::Player->BackupSaveState->DCS);
    EXPECT_FALSE(StoredSettings::HasKey(DONATION_DUPLICATE));

    StoredSettings::SetString(DONATION_DUPLICATE, "True");
    Open("ZkvDonation");
    Game().Run("expect \"already made\"\ntap ConfirmButton\nwait scene ModeSelect");
    EXPECT_FALSE(StoredSettings::HasKey(DONATION_DUPLICATE));
}

TEST_F(HomeScreens, AnUncountedDonationFollowsTheTotalOnTheBoard) {
    Game().Run("set doc Donation campaign goose 5000000000\nfail /info/donation/select_update 500");
    Open("ZkvDonation");
    Game().Run(R"(tap ConfirmButton
        wait DonationCount/"5,000,000,000"
        tap cellar
        tap ConfirmButton
        wait "gift number 5000000001."
        wait CountLabel/"5,000,000,000"
        )");
}

}  // namespace
}  // namespace Nimbra
