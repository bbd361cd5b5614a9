#pragma once

#include <string>
#include <vector>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// A message with OK and cancel buttons and an optional price line; also the retry popup.
class ModalPopup : public BaseTransitory {
public:
    struct Buttons {
        Platform::Action okEvent{};
        Platform::Action cancelEvent{};
        bool cancelHide = false;
        bool closeHide = true;
        bool okDisable = false;
    };

    ModalPopup& Init();
    ModalPopup& SetMessage(const std::string& text, const std::string& okText, const std::string& cancelText);
    ModalPopup& SetAutoFontSize(float min, float max);
    ModalPopup& SetButtonActions(const Buttons& buttons);
    ModalPopup& SetHourglassAmount(int amount, bool isHourglass, bool isGift, int originAmount);
    ModalPopup& SetGift(bool isGift);
    void Open();
    /// Hides the popup, for the next call to show again, and then runs what waited for it to close.
    void CloseDown() override;
    /// Runs `then` on a later frame once the popup has closed.
    void AfterClosing(Platform::Action then) { waiting.push_back(std::move(then)); }

    /// The price line's text. With an `originAmount` that differs it shows the discount.
    static std::string PriceText(int amount, bool isHourglass, bool isGift, int originAmount);

private:
    Platform::Label message{this, "message"};
    Platform::Button okButton{this, "okButton"};
    Platform::Button cancelButton{this, "cancelButton", Platform::Optional};
    Platform::Button closeButton{this, "closeButton", Platform::Optional};
    Platform::Object neededHourglass{this, "neededHourglass", Platform::Optional};
    Platform::Image hourglassImage{this, "hourglassImage", Platform::Optional};
    Platform::Image heartImage{this, "heartImage", Platform::Optional};
    Platform::Object gift{this, "gift", Platform::Optional};
    Platform::Label hourglassAmount{this, "hourglassAmount", Platform::Optional};
    std::vector<Platform::Action> waiting;
};

}  // namespace Nimbra::Component::Transitory
