/*
 * Works out what a DLC row costs: two kinds ask the event manager for their unlock price, and the
 * others use the price in the row.
 */
#include "foundation/data_model/rows/dlc_info_data_model.h"

#include "web_service/event/event_manager.h"

namespace Nimbra::DataModel {

int DLCInfoDataModel::GetCost() const {
    using Constants::DLC_ITEM::eDLCType;
    // _Cost goes along with the request, so the event manager knows the table's price too.
    const auto unlockPrice = [this](Event::eContentType type) {
        return Event::EventManager::GetHourGlassCost(type, Event::eContentValueType::unlockCost, _Cost);
    };
    if (IsEqual(eDLCType::IvrelAfter)) return unlockPrice(Event::eContentType::sorel_after_ending_dlc);
    if (IsEqual(eDLCType::DaltorvaneDLC)) return unlockPrice(Event::eContentType::daltorvane_dlc);
    return _Cost;
}

}  // namespace Nimbra::DataModel
