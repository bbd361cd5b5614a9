#pragma once

#include <string>

namespace Nimbra::DataModel {
struct SeasonalModel;
}

namespace Nimbra::Seasonal {

/// What buying one seasonal story costs and brings.
struct Offer {
    /// A player who has the story's album picture pays half.
    static Offer For(const DataModel::SeasonalModel& story);

    /// With the sale that is on at this moment.
    int AmountToPay() const;

    std::string key;
    /// Before any sale. The server is sent this one, and works the sale out for itself.
    int hourglassAmount = 0;
    int imageCount = 0;
    /// The position to unlock in the event album, or -1.
    int photoIndex = -1;
    /// The story's position in the purchase string.
    int dbIndex = 0;
};

}  // namespace Nimbra::Seasonal
