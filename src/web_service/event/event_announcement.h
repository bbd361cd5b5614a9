#pragma once

#include <optional>
#include <string>

#include "platform/json.h"

namespace Nimbra::Event {

/// What a login reply or a runtime check announces. The texts hold JSON.
struct EventAnnouncement {
    static EventAnnouncement FromReply(const Platform::Json& reply);

    /// An array; absent when no readable reply came.
    std::optional<Platform::Json> Events;
    std::string NoticePopup;
    std::string ImagePopup;
    std::string SpecialPopup;
    std::string SeasonalDiscount;
    std::string HourglassTable;
};

}  // namespace Nimbra::Event
