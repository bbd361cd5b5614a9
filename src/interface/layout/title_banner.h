#pragma once

#include "platform/engine.h"

namespace Nimbra::Layout {

/// Names the screen. In QML: `TitleBanner`.
class TitleBanner : public Platform::Component {
public:
    void Awake() override;
    /// `index` is one of `Constants::TITLE_BANNER`.
    void SetTitleBannerTextImage(int index);
    void SetTitleBannerDayImage(int dayNumber);
    void HideTitleBannerText();

private:
    Platform::Label titleText{this, "titleText"};
    /// Presses the back key, unless the screen gives it an action.
    Platform::Button backButton{this, "backButton"};
};

}  // namespace Nimbra::Layout
