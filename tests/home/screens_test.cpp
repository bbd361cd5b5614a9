/*
 * Plays the main menu and the screens reached around it as a player would, and checks what is
 * shown, stored and requested. Tests prepare the state in Manager::Player or StoredSettings first
 * and then load a scene, since the screen takes up that state as it opens. Game() runs scripts of
 * taps and expectations, and direct checks follow for what a script does not cover. HomeScreens
 * starts from a new player; ProfilePhotoStep plays the start-up as a guest until a picture is
 * asked for.
 */
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "game_flow/control/npc_profile.h"
#include "home/main_menu/board_manager.h"
#include "home/main_menu/profile/profile_icon.h"
#include "home/space_ship/space_ship_controller.h"
#include "platform/engine/scenes.h"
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

    // Loads a scene, again if it is already open, and lets time pass so that it is up before the
    // first check.
    void Open(const char* scene) {
        Control::Level::LoadScene(scene, false);
        Game().Advance(1);
    }
};

TEST_F(HomeScreens, BadgesStopAt99AndSpecialStoriesCloseTheMail) {
    // The badge is capped, not the count's digits cut: 130 shows as 99.
    BoardManager::UpdateEmailCount(130);
    Game().Run("expect emailDisplayNotice/\"99\"");
    BoardManager::UpdateEmailCount(7);
    // A count of one digit must also take away the second digit that 99 left behind.
    Game().Run("expect emailDisplayNotice/\"7\"\nexpect no emailDisplayNotice/digit1");
    BoardManager::UpdateEmailCount(0);
    Game().Run("expect no emailDisplayNotice/badge");

    // The route is changed before the menu loads again. The count of 3 set afterwards must not
    // bring the badge back on the disabled button.
    Manager::Player->CurrentSaveState->Route = "sa";
    Open("MainMenu");
    BoardManager::UpdateEmailCount(3);
    Game().Run("expect disabled emailButton\nexpect no emailDisplayNotice/badge\nexpect buttonBigCircle3");
    EXPECT_FALSE(Game().Shows("guestButton"));
}

TEST_F(HomeScreens, WithoutARewardPageTheRewardIsAnnouncedAtOnce) {
    Platform::Settings::Current().Links["news_feed"] = "";
    // Flag and amount are set before the menu opens, which then announces them in a popup.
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
    // Confirming lowers the flag, and that is what keeps the second opening of the menu from
    // announcing the same reward.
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
    // Four seconds are stepped frame by frame, and each frame in which the offset or the text
    // differs from the frame before adds one.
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
    // The upper limit fails if the ship is moved in every frame, the lower one if it stands still.
    EXPECT_LE(moves, 8);
    // The figures roll for one second in two.
    EXPECT_GE(texts, 10);
    // Four seconds hold about two of rolling, so the limits allow 5 to 11 changes in each rolling
    // second.
    EXPECT_LE(texts, 22);
}

TEST_F(HomeScreens, AMemberWithNewsIsHighlightedAndIvrelWearsTheUnknownsFace) {
    using Control::NPCProfile;
    // Both notices are set before the menu loads. Switching off takes the member's letter,
    // switching on takes an index, hence GetNpcIndex.
    NPCProfile::SetOffNotice("h");
    NPCProfile::SetOnNotice(NPCProfile::GetNpcIndex("y"));
    Open("MainMenu");
    const auto background = [](const char* icon) {
        // Sprites are compared by their bytes, so the expected one can be loaded separately.
        return Platform::Object::Find(icon).Child("BackGroundComponent").As<Platform::Image>().GetSprite().Bytes();
    };
    EXPECT_EQ(background("profile_y"), Platform::Resources::LoadSprite("Menu/profile_new").Bytes());
    EXPECT_EQ(background("profile_h"), Platform::Resources::LoadSprite("Menu/profile").Bytes());

    // Outside the Unknown's story, Ivrel's icon shows the Unknown's picture and name.
    const auto ivrel =
        Platform::Instantiate<MainMenu::Profile::ProfileIcon>("UI/ProfileBaseIcon", Platform::Scenes::ActiveRoot());
    ivrel->Initalize("a");
    EXPECT_EQ(ivrel->Self().Get("caption").AsText(), "Unknown");
    EXPECT_EQ(ivrel->Self().Child("ImageComponent").As<Platform::Image>().GetSprite().Bytes(),
              Platform::Resources::LoadSprite("Portraits/u").Bytes());
}

TEST_F(HomeScreens, ChatroomNoticesSwitchedOffAndOnAreScheduledAgain) {
    const auto chatroomNotices = [] { return Native::Push::Control::GetAllChatroomNotificationsID().size(); };
    const auto scheduled = [] { return Platform::Notifications::Scheduled().size(); };
    Game().Run("tap settingButton\ntap pushButton\ntap chatroomSlideToggle\nexpect chatroomSlideToggle/offImage");
    EXPECT_EQ(chatroomNotices(), 0u);
    // Counted while the chatroom notices are off, this is the number of all other notices.
    // Switching on again must add exactly the chatroom ones to it, so a notice scheduled twice or
    // another one lost breaks the sum.
    const auto others = scheduled();
    Game().Run("tap chatroomSlideToggle\nexpect chatroomSlideToggle/onImage");
    EXPECT_GT(chatroomNotices(), 0u) << "the rooms still to open are announced again";
    EXPECT_EQ(scheduled(), others + chatroomNotices());
}

TEST_F(HomeScreens, ShipMessagesThatCannotBeChosenAreTheFirstDaysAndReported) {
    const auto ship = MainMenu::SpaceShipController::Instance();
    ASSERT_TRUE(ship);
    // The first day's messages are kept as the reference for the fallback.
    ship->SetTranslationList("c1_1");
    const auto firstDay = ship->MsgString;
    ASSERT_FALSE(firstDay.empty());

    // Another day is loaded in between, so that the fallback has to set the messages anew and
    // cannot pass with those left from the first call.
    ship->SetTranslationList("c1_3");
    // Without a player no key can be worked out. The player is missing for this one call only and
    // is put back before the script lets the game run on.
    const auto player = std::exchange(Manager::Player, nullptr);
    ship->SetTranslationList({});
    Manager::Player = player;
    EXPECT_EQ(ship->MsgString, firstDay);
    Game().Run("expect request /inputs notice=error.spaceship_touch_msg_load_exception");
}

TEST_F(HomeScreens, TheShipSaysItIsAboutToLandOnceItsFlightTimeHasPassed) {
    Open("MainMenu");
    Game().Advance(5);
    ASSERT_TRUE(Manager::Player->User->ASS) << "a flight is under way";
    // The first message is closed and waited for until it is gone, so the text read at the end
    // belongs to the second tap.
    Game().Run(
        "tap ChipButton\nexpect shipMessage/\"is flying\"\ntap shipMessage/CloseButton\nwait no shipMessage\nadvance "
        "1s");
    // Held where it stands, the ship cannot land on its own, and a tap finds its flight of a minute over.
    Manager::Player->User->ASS = false;
    // The flight time is in minutes, so the jump of 61 seconds below ends one second past it.
    Manager::Player->User->SAS = 1;
    // The prologue's texts come in meanwhile, and their banners cover the message: it is read where it stands.
    Game().Run("jump 61s\ntap ChipButton");
    EXPECT_EQ(Platform::Object::Find("Bottom_Msg").As<Platform::Label>().Text(), "Holmwyck is about to land.");
}

TEST_F(HomeScreens, APictureThatFailsToLoadStaysNew) {
    using AssetBundleSystem::AssetBundleManager;
    Game().Run("tap albumButton\ntap album_c/viewButton\nwait scene PhotoType");
    // Both the file and the cached bundle have to go, because either one could still supply the
    // picture.
    Platform::Files::Delete(AssetBundleManager::GetRelativePath("Texture/BigImage/mizzle_teapot"));
    AssetBundleManager::ClearCache();
    Game().Run("tap photo_mizzle_teapot/button\ntap imageViewer/closeButton\nexpect photo_mizzle_teapot/newImage");
    // The photo record has to agree with the mark on the screen: opening the viewer alone does not
    // count as having seen the picture.
    EXPECT_TRUE(Manager::GetPhoto()->HasAnyNewPhotos());
}

TEST_F(HomeScreens, ADonationIsRecordedOnTheBackupOnce) {
    const auto& live = *Manager::Player->CurrentSaveState;
    // The backup is built from the live state, so that there is a slot on which the donation can
    // be recorded.
    Manager::Player->BackupSaveState = Cloud::Save::SaveState::MakeFor(
        *Manager::Player->User, Constants::SAVE_STATE::BACKUP_SLOT, live.Day, live.SlotName, live);
    StoredSettings::SetString(DONATION_DUPLICATE, "False");
    Open("ZkvDonation");
    Game().Run("tap ConfirmButton\ntap historyButton\ntap closeHistoryButton");
    // While documents fail, confirming sends no donation, and after healing the choice can be made
    // again. Cellar is picked and cancelled before goose, so the request with the value goose also
    // shows that the cancelled choice was not sent.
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
    // The donation is marked on the backup, and the stored key is removed once the donation is
    // through.
    EXPECT_TRUE(Manager::Player->BackupSaveState->DCS);
    EXPECT_FALSE(StoredSettings::HasKey(DONATION_DUPLICATE));

    // With "True" the screen says that the donation was already made, offers only the way on to
    // ModeSelect, and clears the key as well.
    StoredSettings::SetString(DONATION_DUPLICATE, "True");
    Open("ZkvDonation");
    Game().Run("expect \"already made\"\ntap ConfirmButton\nwait scene ModeSelect");
    EXPECT_FALSE(StoredSettings::HasKey(DONATION_DUPLICATE));
}

TEST_F(HomeScreens, ADonationWithoutABackupIsCountedAndThanked) {
    // Without a backup there is nothing to mark, but the gift is still numbered and the request
    // still sent.
    Manager::Player->BackupSaveState = nullptr;
    StoredSettings::SetString(DONATION_DUPLICATE, "False");
    Open("ZkvDonation");
    Game().Run(R"(tap ConfirmButton
        tap goose
        tap ConfirmButton
        wait "gift number 1."
        expect request /info/donation/select_update value=goose)");
}

TEST_F(HomeScreens, AnUncountedDonationFollowsTheTotalOnTheBoard) {
    // Five billion does not fit into 32 bits, so a narrower counter anywhere on the way would
    // show. The request that counts the gift fails, so the thanks use the board's total plus one,
    // 5000000001, while the label stays at 5,000,000,000.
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

/// A new guest at the start-up step that asks for a picture.
class ProfilePhotoStep : public Testing::GameTest {
protected:
    void SetUp() override {
        // The first scene is chosen before the first use of Game() in this fixture.
        options.firstScene = "Splash";
        Game().Run(R"(tap startButton
            tap guestButton
            tap popup/okButton
            wait popup/gift
            tap popup/okButton)");
        // The steps of the first download are kept in a journey of their own and run here, between
        // the guest's sign-in and the name form.
        Game().Include("steps/first-download.journey");
        Game().Run(R"(type nameInput "Robin"
            tap form/okButton
            tap popup/okButton
            wait scene TimeZone
            tap saveButton
            wait scene ProfilePhoto)");
    }

    // The number of the built-in picture, such as "01"; it is empty once a gallery picture has
    // been taken.
    static std::string Chosen() { return StoredSettings::GetString(Constants::SETTING::PREFS::DEFAULT_PROFILE_PHOTO); }

    /// A picture of that size, red on its left half and blue on its right, as a file that the gallery can give.
    Platform::Sprite Pick(int width, int height) {
        // Two colours that meet in the middle make a cut that is off centre or mirrored change the
        // bytes. Both halves are width / 2 wide, so the width should be even.
        const auto picture = Platform::Sprite::Decode(
            fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}'><rect width='{2}' "
                        "height='{1}' fill='red'/><rect x='{2}' width='{2}' height='{1}' fill='blue'/></svg>",
                        width, height, width / 2));
        const auto file = scratch.Path() / fmt::format("picked-{}x{}.png", width, height);
        Platform::Files::Write(file, picture.EncodePng());
        // The file is set before the tap, because the tap is what asks the gallery for a picture.
        Game().Desktop().nextPick = file;
        Game().Tap("albumImageButton");
        // The picture is read back from the file, so the expected result starts from the same
        // pixels that the game was given.
        return Platform::Sprite::Decode(*Platform::Files::Read(file));
    }
};

TEST_F(ProfilePhotoStep, TheBuiltInPicturesComeInTurnAndAGalleryPictureIsCutToItsCentre) {
    EXPECT_EQ(Chosen(), "01");
    std::string turns;
    // Starting at 01, six taps pass 05 and wrap round to 01, which shows that there are five
    // pictures; the last tap leaves 02.
    for (int tap = 0; tap < 6; ++tap) {
        Game().Tap("generalImageButton");
        turns += Chosen() + " ";
    }
    EXPECT_EQ(turns, "02 03 04 05 01 02 ");
    EXPECT_EQ(Manager::GetProfilePhoto().Bytes(), Platform::Resources::LoadSprite("PlayerProfile/02").Bytes());

    // A large picture is scaled until its shorter side is 256; a small one is cut only where it is wider than 256.
    const std::string stored = Manager::Player->BuildLocalProfilePhotoPath();
    const struct {
        int width, height;
        Platform::Sprite (*expected)(const Platform::Sprite&);
    } picks[]{
        {1000, 500,
         [](const Platform::Sprite& picked) {
             // The shorter side goes from 500 to 256 and the longer from 1000 to 512; the cut
             // starts at (512 - 256) / 2 = 128.
             return picked.Scaled(512, 256).Cropped({128, 0, 256, 256});
         }},
        {300, 200,
         [](const Platform::Sprite& picked) {
             // The height of 200 is below 256, so nothing is scaled up. Only the width is cut,
             // from (300 - 256) / 2 = 22, and the height stays.
             return picked.Cropped({22, 0, 256, 200});
         }},
    };
    for (const auto& pick : picks) {
        const auto picked = Pick(pick.width, pick.height);
        ASSERT_TRUE(Platform::Files::Exists(stored)) << pick.width;
        EXPECT_EQ(Platform::Files::Read(stored), pick.expected(picked).EncodePng()) << pick.width;
        EXPECT_EQ(Chosen(), "") << "the file is what the next start restores";
    }

    // With a picture chosen, the step passes on at once.
    Game().Run("tap confirmButton\nwait scene ModeSelect");
    Control::Level::LoadScene("ProfilePhoto", false);
    ASSERT_TRUE(Game().RunUntil([] { return Platform::Scenes::ActiveName() == "ProfilePhoto"; }));
    // The condition is checked again and again on the way to ModeSelect, so a picture button that
    // shows up at any of these checks fails the test.
    EXPECT_TRUE(Game().RunUntil([&] {
        EXPECT_FALSE(Game().Shows("generalImageButton"));
        return Platform::Scenes::ActiveName() == "ModeSelect";
    }));
}

}  // namespace
}  // namespace Nimbra
