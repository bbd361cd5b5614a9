#pragma once

#include <string>
#include <vector>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component {

/// The overlay of every long wait. The UI service counts its shows.
class SoftLoadingView : public Transitory::BaseTransitory {
public:
    void Awake() override;
    /// Keeps the X button in step with the login, which may start after the show.
    void Update() override;
    void OnDestroy() override;

    /// Ignored after a cancel.
    SoftLoadingView& SetStatusText(const std::string& status);
    /// For the current show.
    SoftLoadingView& HideXbutton();
    /// The X button shows while a login runs, until a show hides it.
    SoftLoadingView& OfferXbutton();
    void Open();
    /// Closes one show; the last close hides the overlay.
    void CloseDown() override;
    /// Hides the overlay whatever its count.
    void Oblirerate();

    /// The player pressed X during the current show.
    bool IsCancelled = false;
    /// The tips of the current language.
    std::vector<std::string> Comments;

private:
    void Cancel();
    void LoadTips();
    Platform::Routine RotateTips();

    Platform::Label statusText{this, "statusText"};
    Platform::Label cautionText{this, "cautionText"};
    Platform::Button xButton{this, "xButton"};
    int maxTipCount = 0;
    bool offersXbutton = true;
};

}  // namespace Nimbra::Component
