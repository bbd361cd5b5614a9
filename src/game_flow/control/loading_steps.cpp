/*
 * Wraps the loading views, the bundle update view and the scene change in short helpers, so that
 * the level loaders can chain them as actions.
 */
#include "game_flow/control/loading_steps.h"

#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Nimbra::Control::LoadingSteps {

using Localization::Translation;

void ShowLoading() { UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data")); }

void ShowSaving(bool hideCloseButton) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.save_data"), hideCloseButton);
}

// `wanted` only feeds the log line; what gets updated is directed by `specialName`.
void UpdateBundles(const std::vector<std::string>& wanted, const Platform::Action& success,
                   const std::string& specialName) {
    if (!wanted.empty()) Platform::Log::Info("The next screen uses: {}", Platform::Text::Join(", ", wanted));
    UserInterface::ShowAndGetAssetBundleUpdateView(success, specialName, false);
}

// Differs from UpdateBundles in the last flag, passed as true, and in logging nothing.
void UpdateBundlesUnasked(const Platform::Action& success, const std::string& specialName) {
    UserInterface::ShowAndGetAssetBundleUpdateView(success, specialName, true);
}

// Nothing is loaded until the returned action is called; it owns its copy of the scene name, so it
// can be stored or run later.
Platform::Action GoTo(std::string scene, bool saveReferrer) {
    return [scene = std::move(scene), saveReferrer] { Level::LoadScene(scene, saveReferrer); };
}

}  // namespace Nimbra::Control::LoadingSteps
