#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/config/story_constants.h"
#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/ordered_map.h"

namespace Nimbra::Event {

/// One server event.
class CloudEvent {
public:
    using Dictionary = Platform::OrderedMap<std::string, std::string>;

    /// Null unless `object` is a JSON object with a readable end time.
    static std::shared_ptr<CloudEvent> From(const Platform::Json& object);
    /// A time as the events write it.
    static std::optional<Platform::DateTime> ReadTime(const std::string& text);
    /// The members of the JSON object in `data`; a nested value stays JSON text. Empty for anything else.
    static Dictionary ToDictionary(const std::string& data);

    /// Empty when the event has no such entry.
    std::string Message(const std::string& key) const;
    std::string Parameter(const std::string& key) const;

    /// The parameter "rate"; 0 when it is missing or no whole number from 0 to 100.
    int GetEventDiscountPercentage() const;
    /// The share of the price taken off: all of it when "rate" is missing or no whole number (an operator's free
    /// day, though the percentage reads 0), none when it is a whole number beyond 0 to 100.
    float GetEventDiscountOffset() const;

    Constants::EVENT::CODE Kind{};
    /// On the device's local clock.
    Platform::DateTime EndTime;
    std::string ImageUrl;
    Dictionary Msg;
    Dictionary Parameters;
    bool HasShowPopup = false;
};

}  // namespace Nimbra::Event
