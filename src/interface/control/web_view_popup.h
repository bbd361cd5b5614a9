#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Control {

/// The framed notice of a login reward. It loads no page.
class WebViewPopup : public Platform::Component {
public:
    void Show(const std::string& title, Platform::Action okCallback, bool isFullScreen);

private:
    static void SetFrame(bool fullScreen, Platform::Action successCallback);

    Platform::Button CloseButton{this, "CloseButton"};
    Platform::Label TitleLabel{this, "TitleLabel"};
};

}  // namespace Nimbra::Control
