/*
 * Does the bookkeeping for a scene change and then asks the engine for the scene. Going back reads
 * the referrer from the stored settings and skips that bookkeeping.
 */
#include "foundation/control/level.h"

#include "foundation/config/setting_constants.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "platform/engine/scenes.h"
#include "progress/storage/temporary/arbiter.h"

namespace Nimbra::Control {

using Constants::SETTING::PREFS::REFERRING_LEVEL;
using Platform::Scenes;
using Platform::StoredSettings;

void Level::LoadScene(const std::string& level, bool saveReferrer) {
    Threading::MainThread::backToPreviousSceneAction = nullptr;
    if (level != "FakeScene") Storage::Temporary::Arbiter::Clear();
    if (saveReferrer) Utility::PlayerPrefs::SetReferrerScene();
    Scenes::Load(level);
}

void Level::LoadPreviousScene() {
    if (StoredSettings::HasKey(REFERRING_LEVEL)) {
        Scenes::Load(StoredSettings::GetString(REFERRING_LEVEL));
    } else {
        // With no referrer stored, the scene one place earlier in the engine's order is loaded:
        // from index 4 it is 3.
        Scenes::Load(Scenes::ActiveIndex() - 1);
    }
}

std::string Level::ActiveScene() { return Scenes::ActiveName(); }

}  // namespace Nimbra::Control
