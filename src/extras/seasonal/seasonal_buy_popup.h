/*
 * Holds one offer next to the labels and buttons that present it. A caller hands the offer to
 * Setting and the follow-up of a successful purchase to SetAction; both return the popup, so the
 * calls can be chained.
 */
#pragma once

#include "extras/seasonal/offer.h"
#include "platform/engine.h"

namespace Nimbra::Seasonal::Component {

/// Says what a seasonal story holds and costs, and buys it.
class SeasonalBuyPopup : public Platform::Component {
public:
    SeasonalBuyPopup& Setting(const Offer& offer);
    SeasonalBuyPopup& SetAction(Platform::Action success);

private:
    // A copy, which the confirm button reads when it is tapped.
    Offer _offer;
    Platform::Label _title{this, "title"};
    Platform::Label _imageCount{this, "imageCount"};
    Platform::Label _chatroomCount{this, "chatroomCount"};
    Platform::Label _sale{this, "sale"};
    Platform::Label _originHourglass{this, "originHourglass"};
    Platform::Label _saleHourglass{this, "saleHourglass"};
    Platform::Button _confirm{this, "confirm"};
    Platform::Button _cancel{this, "cancel"};
};

}  // namespace Nimbra::Seasonal::Component
