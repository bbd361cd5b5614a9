/*
 * Checks what a change of scene does to the state around it: the stored referring level, the back
 * action and the hourglass count. The tests sign in, move between scenes through Level, and wait
 * for each arrival by running the game. The referring level lives in the stored settings, where
 * LoadPreviousScene later finds its way back.
 */
#include <gtest/gtest.h>

#include "foundation/config/setting_constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "platform/stored_settings.h"
#include "progress/storage/temporary/arbiter.h"
#include "support/player_test.h"

namespace Nimbra {
namespace {

using Constants::SETTING::PREFS::REFERRING_LEVEL;
using Control::Level;
using Platform::StoredSettings;

class Referrer : public Testing::PlayerTest {
protected:
    // Goes to a scene without recording the one being left, and returns once it has arrived.
    void Enter(const char* scene) {
        Level::LoadScene(scene, false);
        Game().Run(fmt::format("wait scene {}", scene));
    }
};

TEST_F(Referrer, IsNotTakenFromTheSettingsTheSavesOrALetter) {
    SignIn();
    for (const auto& [from, recorded] : {std::pair("SaveStateList", false),
                                         {"Setting", false},
                                         {"TextMessage", false},
                                         {"TextMessageList", true},
                                         {"MainMenu", true}}) {
        SCOPED_TRACE(from);
        Enter(from);
        // A known value that none of the scenes in the table bears, so a load that records nothing
        // can be told from one that does.
        StoredSettings::SetString(REFERRING_LEVEL, "DayList");
        Level::LoadScene("Profile", false);
        EXPECT_EQ(StoredSettings::GetString(REFERRING_LEVEL), "DayList");
        // The second argument is left to its default here, which records. The game has not run
        // since the load above, so the scene being left is still the one entered in this pass.
        Level::LoadScene("Profile");
        EXPECT_EQ(StoredSettings::GetString(REFERRING_LEVEL), recorded ? from : "DayList");
        Game().Run("wait scene Profile");
    }
    // The last pass recorded MainMenu, so that is where the way back leads.
    Level::LoadPreviousScene();
    Game().Run("wait scene MainMenu");
}

TEST_F(Referrer, AChangeOfSceneForgetsTheBackActionAndPendingResults) {
    SignIn();
    Enter("MainMenu");
    for (const auto& [scene, kept] : {std::pair("FakeScene", true), {"DayList", false}}) {
        // Both values are set anew in each pass, because the load clears them. FakeScene drops the
        // back action but keeps the count.
        Storage::Temporary::Arbiter::HourGlassCount = 2;
        Threading::MainThread::backToPreviousSceneAction = [] {};
        Level::LoadScene(scene, false);
        EXPECT_FALSE(Threading::MainThread::backToPreviousSceneAction) << scene;
        EXPECT_EQ(Storage::Temporary::Arbiter::HourGlassCount, kept ? 2 : 0) << scene;
    }
}

}  // namespace
}  // namespace Nimbra
