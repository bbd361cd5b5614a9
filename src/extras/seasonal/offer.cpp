/*
 * Works out what a seasonal story costs and whether it brings an album picture. For settles the
 * price before a sale from the story row and the player's album; AmountToPay applies a running
 * sale on top of it.
 */
#include "extras/seasonal/offer.h"

#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/utility/math.h"
#include "progress/cloud/manager.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Seasonal {

Offer Offer::For(const DataModel::SeasonalModel& story) {
    Offer offer{.key = story.Key, .hourglassAmount = story.Hourglass, .imageCount = 1, .dbIndex = story.DBIndex};
    const auto* picture = DataModel::NXDataTable::GetImageInfo(story.Key);
    const auto albums = Cloud::Manager::GetPhoto();
    // With no picture, no album or a position outside the album, the offer keeps its full price
    // and photoIndex stays -1.
    if (!picture || !albums || picture->_index < 0 || picture->_index >= std::ssize(albums->Event)) return offer;

    if (albums->Event[picture->_index] == Constants::PHOTO_ALBUM::STATUS::LOCKED) {
        offer.photoIndex = picture->_index;
    } else {
        offer.imageCount = 0;
        // Whole-number division drops the remainder: a price of 25 becomes 12.
        offer.hourglassAmount /= 2;
    }
    return offer;
}

int Offer::AmountToPay() const {
    using Event::EventManager;
    // Asked at each call and not stored, so the result can change when a sale starts or ends while
    // the same offer is held.
    if (!EventManager::ActiveSeasonalDiscount()) return hourglassAmount;
    return Utility::Math::RateRoundToInt(hourglassAmount, EventManager::GetSeasonalDiscountRate());
}

}  // namespace Nimbra::Seasonal
