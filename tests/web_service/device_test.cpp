/*
 * Covers what the game asks of the device: scheduled notices, permissions, save folders and the
 * profile picture. Notices are tracked in two places, the platform's own schedule and a table on
 * disk that maps a key to the notice id, or to an empty text when there is no notice to wait for.
 * The tests look at both, since scheduling, delivery and cancelling must keep them in step.
 */
#include "foundation/chatroom_list/chatroom.h"
#include "interface/component/modal_popup.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/notifications.h"
#include "platform/permissions.h"
#include "platform/stored_settings.h"
#include "progress/storage/control.h"
#include "web_service/native/manager.h"
#include "web_service/native/photo/control.h"
#include "web_service/native/push/control.h"
#include "web_service/native/push/scheduler.h"
#include "web_service/native/push_notification_manager.h"
#include "web_service/web_test.h"

namespace Nimbra::Native {
namespace {

using Platform::Clock;
using Platform::Notifications;
using Platform::Permissions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::SizeIs;
using Device = WebService::WebTest;
using Table = Platform::OrderedMap<std::string, std::string>;

// The tests read and write this table directly, so the path must be the one the scheduler uses.
std::string TablePath() { return Manager::GetExternalPersistentPath() + "/notification-android.bin"; }

ChatroomList::ChatroomPtr Room(const char* section, const char* time, const char* title) {
    return ChatroomList::Chatroom::Make(nullptr, section, time, {.title = title});
}

TEST_F(Device, RoomsAreAnnouncedOnceAndForgottenWhenDelivered) {
    PushNotificationManager::Initialize();
    // The room of 08:00 is already due, so it is entered with an empty id and no notice. The room
    // with section -1 is left out altogether, and the one of 10:00 gets a notice and its id.
    Push::Scheduler::SetupNewMultifiChatroomNotification(
        {Room("1", "08:00", "general.basic"), Room("-1", "09:30", "general.bonus"),
         Room("2", "10:00", "general.normal")},
        Clock::UtcNow());
    ASSERT_THAT(Notifications::Scheduled(), SizeIs(1));
    const auto notice = Notifications::Scheduled()[0];
    // Half a second is added so that a fire time a fraction short of 10:00:00 still reads as that
    // second.
    EXPECT_EQ(notice.fireTimeUtc.AddSeconds(0.5).ToString(), "2030-03-01 10:00:00");
    EXPECT_THAT(
        *Storage::Control::Load<Table>(TablePath()),
        ElementsAre(Pair("chatroom.general.basic", ""), Pair("chatroom.general.normal", std::to_string(notice.id))));
    // The table is keyed by title, so a new section and a later time do not make general.basic new
    // again.
    EXPECT_FALSE(Push::Scheduler::CreateNewChatroomNotifications(Room("3", "11:00", "general.basic"), Clock::UtcNow()));

    // The jump passes 10:00 and delivers the notice; coming back to the game then drops its entry.
    // The entry with the empty id stays, which keeps that room from being announced again.
    Game().Run("jump 2h\nexpect notification \"Normal\"\nrefocus");
    EXPECT_THAT(Push::Control::GetAllNotificationsID(), ElementsAre(Key("chatroom.general.basic")));
}

TEST_F(Device, TextNoticesFollowTheirSwitchAndCancelApart) {
    const auto soon = Clock::UtcNow().AddMinutes(5);
    PushNotificationManager::ScheduleTextNotice("y", soon, "Leeks!", "1_y");
    PushNotificationManager::ScheduleChatroomNotice("Open", "Now", soon, "room");
    // The switch stops texts scheduled after it; the one from y, already scheduled, stays.
    PushNotificationManager::SetMessageEnabled(false);
    PushNotificationManager::ScheduleTextNotice("j", soon, "HI", "1_j");
    EXPECT_FALSE(Push::Control::HasTextMessage("1_j"));

    // Cancelling the chatroom notices must leave the text notice alone.
    Push::Scheduler::CancelAllNewChatroomNotifications();
    ASSERT_THAT(Notifications::Scheduled(), SizeIs(1));
    EXPECT_EQ(Notifications::Scheduled()[0].text, "Pellaro: Leeks!");
    PushNotificationManager::CancelAllNotifications();
    EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
    // Cancelling everything removes the table file as well.
    EXPECT_FALSE(Platform::Files::Exists(TablePath()));
}

TEST_F(Device, AfterARestartIdsStayAboveTheStoredOnesAndLostNoticesAreDueAgain) {
    Storage::Control::Save(Table{{"text.1_y", "2000000000"}, {"text.2_y", ""}}, TablePath());
    // Ids go on from the highest stored one, 2000000000, so a new notice cannot take the id of an
    // old one.
    EXPECT_EQ(Push::Control::GenerateNextReferenceId(), 2000000001);
    // The platform has no notice 2000000000, so text.1_y is dropped and can be scheduled again. An
    // empty id claims no notice, and text.2_y stays.
    EXPECT_THAT(Push::Control::GetAllNotificationsID(), ElementsAre(Key("text.2_y")));
}

TEST_F(Device, MissingPermissionsAreExplainedOnce) {
    Permissions::SetGranted(Permissions::Kind::PostNotifications, false);
    Permissions::SetGranted(Permissions::Kind::ExactScheduling, false);
    EXPECT_EQ(PushNotificationManager::GameSettingsGetUserPermissionsState(), 3);
    PushNotificationManager::SetNoticePopUp(Control::UserInterface::ShowPopup("Spare"));
    PushNotificationManager::AppLaunchingRequestUserPermissions();
    EXPECT_TRUE(ShowsText("permission.notice.general"));
    Game().Tap("okButton");
    // Both permissions are still missing, but the explanation was already given.
    PushNotificationManager::AppLaunchingRequestUserPermissions();
    EXPECT_FALSE(ShowsText("permission.notice.general"));
}

TEST_F(Device, SavesGoWhereTheSignedInUserChose) {
    EXPECT_EQ(Manager::GetSaveDataPath(), Manager::GetInternalPersistentPath());
    // The key ends in the user's id, so each user has a setting of their own. Without it saves go
    // to the internal folder, and 1 chooses the external one.
    Platform::StoredSettings::SetInt("prefs.storage_location_u1", 1);
    EXPECT_EQ(Manager::GetSaveDataPath(), Manager::GetExternalPersistentPath());
    EXPECT_TRUE(Manager::CanAccessInternalStorage() && Manager::CanAccessExternalStorage());
}

TEST_F(Device, AFailedInternalWriteTestIsTriedAgainAndAGoodOneIsKept) {
    const std::string blocker = Manager::GetInternalPersistentPath() + "/persistent";
    // A plain file where the write test needs a folder makes that test fail.
    Platform::Files::Write(blocker, "not a folder");
    EXPECT_FALSE(Manager::CanAccessInternalStorage());
    std::filesystem::remove(blocker);
    EXPECT_TRUE(Manager::CanAccessInternalStorage());
    // By now the good test has put a folder here, so remove_all is needed before the file can
    // return.
    std::filesystem::remove_all(blocker);
    Platform::Files::Write(blocker, "not a folder");
    // The test would fail if it ran again, so a true result shows that the earlier success was
    // remembered.
    EXPECT_TRUE(Manager::CanAccessInternalStorage());
    std::filesystem::remove(blocker);
}

TEST_F(Device, APickedPictureIsStoredSquareAndAnyOtherFileKeepsTheOldOne) {
    const std::string picked = scratch.Path() / "picked.png", stored = scratch.Path() / "photo/img.png";
    // At 1000 by 600 the source is not square, so the 256 by 256 result has to come from the
    // saving step.
    Platform::Files::Write(picked, Platform::Resources::LoadSprite("Portraits/y").Scaled(1000, 600).EncodePng());
    const auto picture = Photo::Control::SaveProfileUserImageAndGetSavedImageTexture(picked, stored);
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(256, 256));

    Platform::Files::Write(picked, "a letter");
    EXPECT_FALSE(Photo::Control::SaveProfileUserImageAndGetSavedImageTexture(picked, stored));
    // The old picture must survive byte for byte when the new file cannot be read as an image.
    EXPECT_EQ(Platform::Files::Read(stored), picture.Bytes());
}

}  // namespace
}  // namespace Nimbra::Native
