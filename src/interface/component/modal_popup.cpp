/*
 * Fills and shows a reusable message popup. The setters return the popup, so a caller chains them,
 * starting with Init to clear an old price and ending with Open. A button press leads to
 * CloseDown, which hides the popup and queues the actions left by AfterClosing.
 */
#include "interface/component/modal_popup.h"

#include <utility>

#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "platform/text.h"

namespace Nimbra::Component::Transitory {

using Constants::AUDIO::SFX::DIGI_CHIME_DROP;

namespace {

// An originAmount of 0 stands for no regular price, and an equal one is no discount: 30 against 50
// counts, 30 against 0 or 30 does not.
bool IsDiscount(int amount, int originAmount) { return originAmount != 0 && originAmount != amount; }

}  // namespace

// The popup is reused, so a price line from the last call would stay visible if the new one sets
// no amount.
ModalPopup& ModalPopup::Init() {
    neededHourglass.Hide();
    return *this;
}

ModalPopup& ModalPopup::SetMessage(const std::string& text, const std::string& okText, const std::string& cancelText) {
    message.SetText(text);
    okButton.SetText(okText);
    cancelButton.SetText(cancelText);
    return *this;
}

ModalPopup& ModalPopup::SetAutoFontSize(float min, float max) {
    Self().Set("minFontSize", min);
    Self().Set("maxFontSize", max);
    return *this;
}

ModalPopup& ModalPopup::SetButtonActions(const Buttons& buttons) {
    okButton.SetInteractable(!buttons.okDisable);
    CloseOnClick(okButton, DIGI_CHIME_DROP, buttons.okEvent);
    // A plain message without okEvent shows OK alone. When OK is disabled, cancel appears even if
    // cancelHide is set, so the player still has a button to press.
    cancelButton.SetActive(buttons.okDisable || (buttons.okEvent && !buttons.cancelHide));
    CloseOnClick(cancelButton, DIGI_CHIME_DROP, buttons.cancelEvent);
    // Stands in for cancel only in layouts that have no cancel button, and therefore runs the same
    // cancelEvent.
    closeButton.SetActive(!buttons.closeHide && !cancelButton);
    CloseOnClick(closeButton, DIGI_CHIME_DROP, buttons.cancelEvent);
    return *this;
}

// An amount of 0 or less hides the whole line, though its text is still set.
ModalPopup& ModalPopup::SetHourglassAmount(int amount, bool isHourglass, bool isGift, int originAmount) {
    neededHourglass.SetActive(amount > 0);
    // A discount's text carries the hourglass itself.
    hourglassImage.SetActive(isHourglass && !IsDiscount(amount, originAmount));
    heartImage.SetActive(!isHourglass);
    hourglassAmount.SetText(PriceText(amount, isHourglass, isGift, originAmount));
    return *this;
}

// With 30 against 50 and isHourglass false the text is "<s>-50</s> -> -30". Without a discount it
// is "-30", or "30" for a gift. The hourglass pattern puts {3}, the inline sprite, before both
// prices.
std::string ModalPopup::PriceText(int amount, bool isHourglass, bool isGift, int originAmount) {
    const char* sign = isGift ? "" : "-";
    if (!IsDiscount(amount, originAmount)) return sign + std::to_string(amount);
    const char* pattern = isHourglass ? "{3}  <s>{0}{1}</s> -> {3}{0}{2}" : "<s>{0}{1}</s> -> {0}{2}";
    return Platform::Text::Format(pattern, sign, originAmount, amount, "<size=200%><sprite index=0></size>");
}

ModalPopup& ModalPopup::SetGift(bool isGift) {
    gift.SetActive(isGift);
    return *this;
}

void ModalPopup::Open() { Self().Show(); }

void ModalPopup::CloseDown() {
    Self().Hide();
    // On a later frame, after the action of the button that closed it, which may open the popup again.
    for (auto& then : std::exchange(waiting, {})) Threading::MainThread::EnqueueAction(std::move(then));
}

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::ModalPopup)
