#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// The picture of the current advertising event; a tap opens the event's link.
class EventImagePopup : public Platform::Component {
public:
    void Awake() override;
    /// The popup shows once its picture has been downloaded. `action` runs when it closes, or when there is no picture.
    void SetPopup(Platform::Action action);

private:
    void LoadImageURL();
    void ShowPicture();
    void ClosePopup(bool isOn);

    Platform::Button imgButton{this, "imgButton"};
    Platform::Image picture{this, "picture"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Button bgButton{this, "bgButton"};
    Platform::Toggle onShowToggle{this, "onShowToggle"};
    Platform::Action closeCallback;
};

}  // namespace Nimbra
