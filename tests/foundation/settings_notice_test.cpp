#include <gmock/gmock.h>

#include "foundation/utility/player_prefs.h"
#include "interface/control/user_interface.h"
#include "platform/engine/application.h"
#include "platform/files.h"
#include "platform/stored_settings.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

class SettingsNotice : public Testing::GameTest {};

// Something else holds the settings file's name: the game says so once, and goes on with its settings in memory.
TEST_F(SettingsNotice, SettingsThatCannotBeSavedAreToldOnceAndTheGameGoesOn) {
    ASSERT_TRUE(Platform::Files::CreateFolder(options.dataDir / "stored-settings.json"));
    Game().Run("advance 1s");
    Utility::PlayerPrefs::SetInt("prefs.test", 1);
    Game().Run(
        "wait \"Your settings could not be saved on this device.\"\ntap okButton\nadvance 1s\nexpect no okButton");

    Utility::PlayerPrefs::SetInt("prefs.test", 2);
    Game().Run("advance 1s\nexpect no okButton");
    EXPECT_EQ(Platform::StoredSettings::GetInt("prefs.test"), 2);
}

// A failure while the player is asked something, such as whether to download the story, is told once the question is
// answered: told at once, it took the question's place, and its OK left the download waiting for an answer forever.
TEST_F(SettingsNotice, IsToldAfterAnOpenQuestionRatherThanInItsPlace) {
    Game().Run("advance 1s");
    bool answered = false;
    Control::UserInterface::ShowPopup("Download the story?", {.okEvent = [&] { answered = true; }});
    const Platform::Files::Path file = options.dataDir / "stored-settings.json";
    Platform::Files::Delete(file);
    ASSERT_TRUE(Platform::Files::CreateFolder(file));
    Utility::PlayerPrefs::SetInt("prefs.test", 1);
    Game().Run("advance 1s\nexpect popup/\"Download the story?\"\nexpect popup/cancelButton\ntap popup/okButton");
    EXPECT_TRUE(answered);
    Game().Run("wait popup/\"Your settings could not be saved on this device.\"\nexpect no popup/cancelButton");
}

// The ids of the requests that move a balance live with the settings: with them in memory, the prologue's hearts are
// sent and its commit lands, rather than waiting for a file that can never be written.
TEST_F(SettingsNotice, APlayerWhoseSettingsStayInMemoryStillPlays) {
    ASSERT_TRUE(Platform::Files::CreateFolder(options.dataDir / "stored-settings.json"));
    options.firstScene = "Splash";
    Game().Run("wait \"Your settings could not be saved on this device.\"\ntap okButton");
    Game().Include("steps/new-player.journey");
    Game().Run("expect scene MainMenu\nexpect no retryPopup");
}

// The settings' last save comes as the game closes, after the world has ended: a failure then has no screen to be
// told on, and is only logged, with nothing queued for a frame that never comes.
TEST_F(SettingsNotice, ALastSaveThatFailsAfterTheWorldHasEndedTellsNoScreen) {
    static std::atomic<int> framesWanted = 0;
    Game().Run("advance 1s");
    const Platform::Files::Path file = options.dataDir / "stored-settings.json";
    Platform::Files::Delete(file);
    ASSERT_TRUE(Platform::Files::CreateFolder(file));
    Platform::StoredSettings::SetInt("prefs.test", 3);
    Platform::Application::OnFrameWanted = [] { ++framesWanted; };
    testing::internal::CaptureStderr();
    TearDown();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("The stored settings cannot be saved"));
    EXPECT_EQ(framesWanted, 0);
}

}  // namespace
}  // namespace Nimbra
