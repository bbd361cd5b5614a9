/*
 * Shows or hides the version label each time a scene loads, through a callback registered in
 * Awake.
 */
#include "foundation/app_version.h"

#include "foundation/config/setting_constants.h"
#include "platform/engine/scenes.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"

namespace Nimbra {

void AppVersion::Awake() {
    Platform::Scenes::OnLoaded(Guard([this](const std::string& scene) {
        // Checked at each load, so a disabled component leaves the label as it was.
        if (IsEnabled()) OnSceneLoaded(scene);
    }));
}

void AppVersion::OnSceneLoaded(const std::string& scene) {
    static const Constants::TextList hiddenIn{"FreeTalk",    "Dialogue",    "EmailBox", "SpecialCutScene",
                                              "TextMessage", "VisualNovel", "Splash",   "PhoneCall"};
    const bool shown = !hiddenIn.Contains(scene);
    appVersionText.SetActive(shown);
    // A hidden label keeps its old text; the next scene that shows it reads the guest state
    // afresh.
    if (!shown) return;
    SetVersionText(Platform::Text::Format("v{0}a ({1}) {2}", Constants::DEVICE::VERSION(), Constants::DEVICE::BUNDLE(),
                                          Cloud::Manager::IsGuest() ? GUEST : ""));
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::AppVersion)
