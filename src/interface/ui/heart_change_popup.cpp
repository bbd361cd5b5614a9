/*
 * Turns a slider position into a number of hourglasses, shows what the trade costs, and carries it
 * out after a second confirmation. SetHourglass keeps the result in `amount`, and the labels, the
 * confirmation and the exchange all derive their hearts from it through HeartsToGive. Exchange
 * covers the screen with a loading view, which both of its callbacks take down.
 */
#include "interface/ui/heart_change_popup.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra {
namespace {

using Cloud::Manager;
using Constants::ENVIRONMENT::HEART_EXCHANGE_NEEDED;
using Control::UserInterface;
using Localization::Translation;

// Upper bound for one trade, reached with the slider at 1 however many hearts there are.
constexpr int kMostHourglasses = 2999;

int Hearts() { return Manager::Player ? Manager::Player->User->LTH : 0; }

void LogBalance(const char* event) {
    Control::Loggly::LogNotice(event,
                               Platform::Text::Format("LTH: {0}, HG: {1}", Hearts(), Manager::Player->User->Hourglass));
}

}  // namespace

void HeartChangePopup::Awake() {
    heartSlider.OnChanged(Guard([this](float value) { SetHourglass(value); }));
    maxButton.OnClick([slider = heartSlider] { slider.SetValue(1); });
    confirmButton.OnClick(Guard([this] { SetConfirmButtonAction(); }));
    cancelButton.OnClick(Guard([this] { Destroy(); }));
    rateText.SetText(Translation::GetFormat("store.heart_exchange_rate", HEART_EXCHANGE_NEEDED));
    // Fills the labels and sets `amount` to 0, so that confirming before the slider moves leads to
    // the message about insufficient hearts.
    SetHourglass(0);
}

// Both steps round down, first to whole hourglasses and then to the slider's share. At a rate of
// 10, 57 hearts allow 5, and a value of 0.5 gives 2.5, hence 2.
int HeartChangePopup::HourglassesFor(int hearts, float value) {
    // Lifetime hearts below zero, as a document that the server lowered may hold, offer nothing rather than a debt.
    return static_cast<int>(static_cast<float>(std::clamp(hearts / HEART_EXCHANGE_NEEDED, 0, kMostHourglasses)) *
                            value);
}

// Derived from the rounded amount, so hearts that do not make up a whole hourglass stay with the
// player: at a rate of 10, an amount of 2 costs 20 hearts.
int HeartChangePopup::HeartsToGive() const { return amount * HEART_EXCHANGE_NEEDED; }

void HeartChangePopup::SetHourglass(float value) {
    amount = HourglassesFor(Hearts(), value);
    // Shows the balance that would remain after the trade, not the present one.
    heartText.SetText(std::to_string(Hearts() - HeartsToGive()));
    hourglassText.SetText((amount >= 1 ? "+" : "") + std::to_string(amount));
    text_desc.SetText(Translation::GetFormat("store.buy_hourglass", HeartsToGive()));
}

void HeartChangePopup::SetConfirmButtonAction() {
    if (amount < 1) {
        UserInterface::ShowPopupOK(Translation::Get("general.insufficient_hearts"));
        return;
    }
    UserInterface::ShowPopup(
        Translation::GetFormat("store.buy_hourglass_comfirm", HeartsToGive()),
        {.okEvent = Guard([this] { Exchange(); }), .buyAmount = HeartsToGive(), .isHourglass = false});
}

void HeartChangePopup::Exchange() {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.save_data"));
    LogBalance(Constants::LOGGLY::NOTICE::HEART_USE_START);
    // Holds the popup's handle instead of `this`, because it is called from the callbacks of the
    // exchange, after this method may have returned.
    const auto close = [popup = Self()] {
        UserInterface::SoftLoadingViewCloseDown();
        popup.Destroy();
    };
    const auto succeed = [close] {
        LogBalance(Constants::LOGGLY::NOTICE::HEART_USE);
        Layout::Tray::RefreshHeartHourglassDisplayValues();
        UserInterface::ShowPopupOK(Translation::Get("general.success"));
        close();
    };
    // The last argument is the bare `close`, which ends the loading view and the popup without the
    // success message, the second log entry or the tray's refresh.
    Manager::ConsumeHeartsForHourglass(HeartsToGive(), succeed, close);
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::HeartChangePopup)
