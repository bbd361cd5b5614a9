/*
 * Puts a download view in its starting state for a check and names the text bundles that belong to
 * the current language.
 */
#include "interface/component/download_view.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/localization/translation.h"

namespace Nimbra::Component {

void DownloadView::BeginCheck() {
    using Localization::Translation;
    DoInitProgressBar();
    KeepScreenAwake(true);
    title.SetText(Translation::Get("loading.game_data_title"));
    description.SetText(Translation::Get("loading.game_data_description_check"));
    prograss.SetText(Translation::Get("loading.game_data_prograss"));
}

// The suffix is read on each call, so a changed language gives other names. TEXT_BRIDGE takes no
// suffix: one bundle serves every language.
std::vector<std::string> DownloadView::TextBundles() {
    using namespace Config::Constants::ASSET_BUNDLE;
    const std::string suffix = AssetBundleSystem::AssetBundleManager::GetLanguageSuffix();
    return {TEXT_BRIDGE, TEXT_PHONE + suffix, TEXT_PROFILE + suffix, TEXT_SCENARIO + suffix, TEXT_MESSAGES + suffix};
}

}  // namespace Nimbra::Component
