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
};

}  // namespace Nimbra::Layout
