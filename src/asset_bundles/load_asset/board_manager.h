#pragma once

#include "asset_bundles/manager/install_board.h"

namespace Nimbra::LoadAsset {

/// The download scene between the login and the name step.
class BoardManager : public AssetBundleSystem::InstallBoard {
public:
    void Start() override;
    /// Counts the download list, checks the free space and asks the player.
    void CheckUpdate() override;
    Platform::Routine LoadAndContinue(Platform::Action callback) override;
    void LoadNextLevel();
    void CancelAction();

private:
    void CheckAgain();
    void ShowIdleButtons(bool idle);
    void ReportLackOfSpace(float megabytes, int freeMegabytes);
    static void AskToDeleteBundles();

    Platform::Button loadingView_updateCheckButton{this, "loadingView_updateCheckButton"};
    Platform::Button loadingView_deleteBundlesButton{this, "loadingView_deleteBundlesButton"};
    Platform::Object loadingView{this, "loadingView"};
    Platform::Label checkUpdate{this, "checkUpdate"};
    Platform::Label deleteAllData{this, "deleteAllData"};
};

}  // namespace Nimbra::LoadAsset
