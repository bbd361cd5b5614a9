/*
 * Loads one JSON object from a file at construction and answers every later call from that copy,
 * so a change to the file shows only in a new object. End times are compared with the clock at
 * each call, so an event drops out by itself. The lookups by event code share RunningEvent, whose
 * null result stands for no event.
 */
#include "backends/local/web/announcements.h"

#include <algorithm>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

/// A number, or a text that holds one; otherwise 0.
int NumberOf(const Json& object, std::string_view name) {
    // Embedded gives a text as it stands and a number as its digits, so 20 and "20" both read as
    // 20.
    return Text::ParseInt(Announcements::Embedded(JsonMember(object, name))).value_or(0);
}

// A rate of 150 counts as 100 and one of -5 as 0.
int RateOf(const Json& sale) { return std::clamp(NumberOf(sale, "rate"), 0, 100); }

/// The game compares end times with the device's local time, so the server does too.
bool HasEnded(const Json& event) {
    const std::optional<DateTime> end = DateTime::Parse(JsonString(event, "end_datetime"));
    // An event whose end is missing or unreadable never ends, and one that ends at this very
    // moment still runs.
    return end && *end < Clock::LocalNow();
}

// Works on a copy: the stored event must keep its parameters as an object, since EventRate and
// EventReward look inside them.
Json ForTheWire(Json event) {
    if (!event.is_object()) return event;
    for (const char* name : {"msg", "parameters"}) event[name] = Announcements::Embedded(JsonMember(event, name));
    return event;
}

}  // namespace

Announcements::Announcements(const std::filesystem::path& file) {
    const std::optional<Json> parsed = ParseJson(Files::Read(file).value_or("{}"));
    if (!parsed || !parsed->is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
    root = *parsed;
}

const Json& Announcements::operator[](std::string_view name) const { return JsonMember(root, name); }
int Announcements::Number(std::string_view name) const { return NumberOf(root, name); }

Json Announcements::EventData() const {
    Json data;
    // Set before the loop, so that the list is an empty array rather than absent when every event
    // has ended.
    data["event_list"] = Json::array();
    for (const Json& event : (*this)["events"]) {
        if (!HasEnded(event)) data["event_list"].push_back(ForTheWire(event));
    }
    for (const char* name : {"notice_popup", "image_popup", "special_popup", "seasonal_discount", "hourglass_table"}) {
        // Unlike the events, these are sent whatever end time they may hold.
        data[name] = Embedded((*this)[name]);
    }
    return data;
}

Json Announcements::TitleImage() const {
    const Json& event = (*this)["title_image"];
    // An empty entry has no end time and would pass as still running, so emptiness is tested
    // first.
    return event.empty() || HasEnded(event) ? Json::object() : ForTheWire(event);
}

const Json& Announcements::RunningEvent(int code) const {
    // Static because a reference to it is returned. Any other result points into root and lives as
    // long as this object.
    static const Json none;
    for (const Json& event : (*this)["events"]) {
        // An ended event does not stop the search: a later entry with the same code takes over.
        if (NumberOf(event, "event_code") == code && !HasEnded(event)) return event;
    }
    return none;
}

bool Announcements::IsEventOn(int code) const { return !RunningEvent(code).is_null(); }
int Announcements::EventRate(int code) const { return RateOf(JsonMember(RunningEvent(code), "parameters")); }
int Announcements::SeasonalRate() const { return RateOf((*this)["seasonal_discount"]); }

std::optional<Announcements::Reward> Announcements::NamedReward(std::string_view name) const {
    const Json& reward = (*this)[name];
    const int amount = NumberOf(reward, "hourglass");
    if (amount <= 0) return std::nullopt;
    // The id from the file is part of the reward's id, as in "login_reward a1", so a new id there
    // makes a new reward.
    return Reward{Text::Format("{0} {1}", name, JsonString(reward, "id")), amount};
}

std::optional<Announcements::Reward> Announcements::EventReward(int code) const {
    const Json& event = RunningEvent(code);
    const int amount = NumberOf(JsonMember(event, "parameters"), "hourglass");
    if (amount <= 0) return std::nullopt;
    // The end time tells two runs of the same event code apart. Moving the end of a running event
    // therefore changes the reward's id too.
    return Reward{Text::Format("event {0} {1}", code, JsonString(event, "end_datetime")), amount};
}

std::string Announcements::Embedded(const Json& value) {
    // Passed through as it is, since JsonText would put it in quotes.
    if (value.is_string()) return value.get<std::string>();
    return value.empty() ? "" : JsonText(value);
}

}  // namespace Nimbra::Backends::Local
