#pragma once

#include "interface/component/base_transitory.h"
#include "platform/engine/touch_area.h"

namespace Nimbra::Component::Transitory {

/// Shows a picture full screen, and holds the back key for as long as it does.
class ViewImageModal : public BaseTransitory {
public:
    void Awake() override;

    /// `needResizing` keeps the fitted picture 400 wide.
    ViewImageModal& SetImage(const Platform::Sprite& picture, bool needResizing);
    ViewImageModal& SetCloseButtonAction(Platform::Action action);
    /// The whole picture, or the picture filling the screen.
    void SetSizeToggle(bool isFit);
    void CloseButton();

private:
    Platform::Image img{this, "img"};
    Platform::TouchArea imgButton{this, "imgButton"};
    Platform::Object bar{this, "bar"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Button sizeToggle{this, "sizeToggle"};
    Platform::Action prevBackButtonAction;
    bool _isScreenFit = true;
};

}  // namespace Nimbra::Component::Transitory
