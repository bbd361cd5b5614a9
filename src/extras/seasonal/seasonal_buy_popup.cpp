/*
 * Fills the popup that offers a seasonal story and carries out the purchase once the player
 * confirms. Setting stores the offer and writes the labels, and SetAction wires the two buttons. A
 * confirmed purchase first passes a balance check in memory, then goes to the server as a
 * coroutine. The answer either updates the copy in memory and runs the caller's success action, or
 * reports a failure. The popup closes without waiting for that answer.
 */
#include "extras/seasonal/seasonal_buy_popup.h"

#include "extras/hourglass_purchase.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Seasonal::Component {
namespace {

using Cloud::Manager;
using Control::UserInterface;
using Event::EventManager;
using Localization::Translation;

/// The server has recorded the story and its picture already; this is the copy in memory.
void Deliver(const Offer& offer, const Platform::Action& success) {
    // A negative photoIndex means that the story brings no picture: no album entry is unlocked and
    // no notice follows.
    const auto albums = offer.photoIndex >= 0 ? Manager::GetPhoto() : nullptr;
    if (albums) albums->Event.at(offer.photoIndex) = Constants::PHOTO_ALBUM::STATUS::UNLOCKED;
    success();
    UserInterface::SoftLoadingViewCloseDown();
    if (albums) UserInterface::ShowPopup(Translation::Get("popup.notice.seasonal.add.image"));
}

void BuyAction(const Offer& offer, const Platform::Action& success) {
    if (Manager::Player->User->Hourglass < offer.AmountToPay()) return UserInterface::ShowHourGlassesNeedPop();
    Control::LoadingSteps::ShowSaving(true);
    // Captures its own copies of the offer and the action, because the popup that holds the offer
    // may be gone when the server answers.
    const auto answered = [=](bool bought) { bought ? Deliver(offer, success) : HourglassPurchase::ReportFailure(); };
    Threading::MainThread::EnqueueCoroutine(
        WebService::WebManager::Web().OpenSeasonal(answered, offer.hourglassAmount, offer.dbIndex, offer.photoIndex));
}

}  // namespace

SeasonalBuyPopup& SeasonalBuyPopup::Setting(const Offer& offer) {
    _offer = offer;
    if (const auto* story = DataModel::NXDataTable::_seasonalDic.Find(offer.key)) {
        _title.SetText(Translation::GetFormat("popup.buy.title.seasonal", Translation::Get(story->Title)));
        _chatroomCount.SetText(std::to_string(story->MaxSection));
    }
    _imageCount.SetText(std::to_string(offer.imageCount));

    const bool onSale = EventManager::ActiveSeasonalDiscount();
    Self().Set("onSale", onSale);
    // On sale the full price stays visible but struck through, and the amount to pay gets a label
    // of its own.
    _originHourglass.SetText(Platform::Text::Format(onSale ? "<s>{0}</s>" : "{0}", offer.hourglassAmount));
    if (onSale) {
        _sale.SetText(EventManager::GetSeasonalDiscountDesc());
        _saleHourglass.SetText(std::to_string(offer.AmountToPay()));
    }
    return *this;
}

SeasonalBuyPopup& SeasonalBuyPopup::SetAction(Platform::Action success) {
    _cancel.SetAction(Guard([this] { Destroy(); }));
    // The offer is read at the tap, not when the action is set. The popup also closes when the
    // balance is too small and nothing was sent.
    _confirm.SetAction(Guard([this, success] {
        BuyAction(_offer, success);
        Destroy();
    }));
    return *this;
}

}  // namespace Nimbra::Seasonal::Component

NIMBRA_COMPONENT(Nimbra::Seasonal::Component::SeasonalBuyPopup)
