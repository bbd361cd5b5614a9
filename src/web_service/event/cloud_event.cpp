/*
 * Turns one JSON event from the server into a CloudEvent and answers questions about its texts and
 * discount. From reads the fixed fields and hands "msg" and "parameters", which are JSON inside
 * strings, to ToDictionary. The lookups then read those two dictionaries, and the discount methods
 * interpret the parameter "rate".
 */
#include "web_service/event/cloud_event.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "platform/log.h"
#include "platform/text.h"
#include "web_service/client/reply.h"

namespace Nimbra::Event {

namespace Reply = WebService::Reply;

namespace {

std::string Entry(const CloudEvent::Dictionary& dictionary, const std::string& key) {
    const std::string* value = dictionary.Find(key);
    return value ? *value : std::string();
}

// "40" gives 40, while "140", "-5" and "abc" give nothing, leaving the fallback to the caller.
std::optional<int> ReadPercentage(const std::string& text) {
    const auto rate = Platform::Text::ParseInt(text);
    return rate && *rate >= 0 && *rate <= 100 ? rate : std::nullopt;
}

}  // namespace

std::shared_ptr<CloudEvent> CloudEvent::From(const Platform::Json& object) {
    const auto endTime = ReadTime(Reply::Text(object, "end_datetime"));
    // The end time is the one required field; the others are passed on as the Reply helpers read
    // them.
    if (!endTime) return nullptr;
    return std::make_shared<CloudEvent>(CloudEvent{
        .Kind = static_cast<Constants::EVENT::CODE>(Reply::Integer(object, "event_code")),
        .EndTime = *endTime,
        .ImageUrl = Reply::Text(object, "img_url"),
        .Msg = ToDictionary(Reply::Text(object, "msg")),
        .Parameters = ToDictionary(Reply::Text(object, "parameters")),
        .HasShowPopup = Reply::Truth(object, "show_popup"),
    });
}

std::optional<Platform::DateTime> CloudEvent::ReadTime(const std::string& text) {
    return Platform::DateTime::ParseExact(text, Constants::EVENT::EVENT_DATE_TIME_FORMAT);
}

CloudEvent::Dictionary CloudEvent::ToDictionary(const std::string& data) {
    const Platform::Json object = Reply::Parse(data);
    Dictionary dictionary;
    if (!object.is_object()) return dictionary;
    for (const auto& [key, value] : object.items()) {
        // A null member is left out, so a lookup treats it like a missing one.
        if (value.is_null()) continue;
        const std::string text = Reply::TextOf(value);
        // A nested value is kept as JSON text so that it can be parsed again later, as the intro
        // chat does with "ChatroomArray".
        dictionary.emplace(key, text.empty() ? Platform::JsonText(value) : text);
    }
    return dictionary;
}

std::string CloudEvent::Message(const std::string& key) const { return Entry(Msg, key); }

std::string CloudEvent::Parameter(const std::string& key) const { return Entry(Parameters, key); }

int CloudEvent::GetEventDiscountPercentage() const { return ReadPercentage(Parameter("rate")).value_or(0); }

// "25" gives 0.25, "150" gives 0 and a missing rate gives 1. A caller charges the remaining share,
// 1 minus this.
float CloudEvent::GetEventDiscountOffset() const {
    const std::string* rate = Parameters.Find("rate");
    if (!rate) return 1;
    // Parsed here without the range check, to tell text that is no number, which is reported and
    // gives 1, from a number out of range, which gives 0.
    if (!Platform::Text::ParseInt(*rate)) {
        const std::string message = "The rate is no whole number: " + *rate;
        Platform::Log::Warning("{}", message);
        Control::Loggly::LogNotice(Constants::LOGGLY::EVENT_NOTICE::GET_EVENT_RATE_EXCEPTION, message);
        return 1;
    }
    // A whole number beyond 0 to 100 takes nothing off, so that a price never goes below nothing.
    return static_cast<float>(GetEventDiscountPercentage()) / 100;
}

}  // namespace Nimbra::Event
