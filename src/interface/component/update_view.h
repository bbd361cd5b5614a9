#pragma once

#include <string>

#include "interface/component/download_view.h"

namespace Nimbra::Component {

/// Downloads what the next screen lacks, asking first where it should, and then runs the caller's action.
class UpdateView : public DownloadView {
public:
    struct Prompts {
        bool question;
        bool completionPopup;
    };

    void OnDestroy() override;

    UpdateView& setSuccessAction(Platform::Action action);
    /// Once a name has been given, every success loads the text bundles first.
    UpdateView& SetIfSpecial(const std::string& name);
    UpdateView& AskedPopupSetting(bool state);
    void Open();
    /// Hides the view, for the next call to show again.
    void CloseDown() override;
    Platform::Routine LoadAndContinue(Platform::Action callback) override;

    /// For a long list `ignorePopup` has the opposite effect on the question.
    static Prompts PromptsFor(size_t itemCount, bool ignorePopup);

private:
    void FetchBundleList();
    void DoCheckUpdate();
    void ReportLackOfSpace(float megabytes, int freeMegabytes);
    void Ask(const std::string& question, Platform::Action accepted);
    void Succeed();
    void Cancel();

    Platform::Action successAction;
    std::string specialName;
    bool IgnorePopup = false;
};

}  // namespace Nimbra::Component
