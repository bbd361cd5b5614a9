/*
 * Plays a new player through a chatroom, then searches both the standard error output and the
 * services' events.log for the device id and the guest password.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using testing::HasSubstr;
using testing::Not;

using Log = Testing::GameTest;

TEST_F(Log, NoLineHoldsTheDeviceIdOrAPassword) {
    options.firstScene = "Splash";
    testing::internal::CaptureStderr();
    Game().Include("steps/new-player.journey");
    Game().Run(R"(tap chatroomButton
                  tap day_1/startButton
                  tap room_2/bubbleButton
                  wait scene Dialogue
                  play out
                  wait scene ChatroomList)");
    const std::string local = testing::internal::GetCapturedStderr();
    const std::string remote = Platform::Files::Read(scratch.Path() / "services" / "events.log").value_or("");

    const std::string id = Platform::Device::Id();
    ASSERT_EQ(id.size(), 32);
    EXPECT_NE(Platform::Device::LoggedId(), id);
    // Finding the logged form of the id also proves that the remote log was read: a missing file
    // gives an empty text, in which the searches below would find no secret either.
    EXPECT_THAT(remote, HasSubstr("Divice ID : " + Platform::Device::LoggedId()));
    for (const std::string& secret : {id, Platform::Settings::Current().GuestPassword}) {
        EXPECT_THAT(remote, Not(HasSubstr(secret)));
        EXPECT_THAT(local, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace Nimbra
