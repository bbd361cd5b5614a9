/*
 * Parses JSON without exceptions and reads members so that a missing one, or a value that is no
 * object, gives null or an empty string.
 */
#include "platform/json.h"

namespace Nimbra::Platform {

std::optional<Json> ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 64;
    bool isTooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) {
        // A number inside 64 nested arrays has depth 64 and passes; one inside 65 makes the whole
        // text fail.
        isTooDeep = isTooDeep || depth > kMaxDepth;
        return !isTooDeep;
    };
    Json value = Json::parse(text, keep, /*allow_exceptions=*/false);
    if (isTooDeep || value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

// Invalid UTF-8 is written as the replacement character, where the default handler would throw.
std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& JsonMember(const Json& object, std::string_view name) {
    static const Json missing;
    const auto found = object.find(std::string(name));
    return found == object.end() ? missing : *found;
}

std::string JsonString(const Json& object, std::string_view name) {
    const Json& member = JsonMember(object, name);
    return member.is_string() ? member.get<std::string>() : std::string();
}

}  // namespace Nimbra::Platform
