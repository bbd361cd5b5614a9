#pragma once

#include <optional>
#include <string>
#include <vector>

#include "asset_bundles/manager/install_board.h"

namespace Nimbra::Component {

/// What the update view and the reload view share.
class DownloadView : public AssetBundleSystem::InstallBoard {
protected:
    /// Resets the bar and the texts, and keeps the screen awake.
    void BeginCheck();
    /// The bundles that hold the story's texts in the current language.
    static std::vector<std::string> TextBundles();
};

}  // namespace Nimbra::Component
