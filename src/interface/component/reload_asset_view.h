#pragma once

#include <string>
#include <vector>

#include "interface/component/download_view.h"

namespace Nimbra::Component {

/// Downloads bundles that were found missing, and then reads the story's texts again.
class ReloadAssetView : public DownloadView {
public:
    void Initailize(std::vector<std::string> reloadAssets, Platform::Action successAction);
    void CheckUpdate() override;
    Platform::Routine LoadAndContinue(Platform::Action callback) override;

private:
    void Download(RemoteAssets entries);

    Platform::Action CompleteAction;
    std::vector<std::string> ReloadAssets;
    /// What runs once every bundle asked for is on the device; a view that closes before runs none of it.
    std::vector<Platform::Action> waiting;
};

}  // namespace Nimbra::Component
