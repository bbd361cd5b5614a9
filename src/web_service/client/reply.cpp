/*
 * Reads members of server replies leniently, so that callers need no type checks of their own.
 * Number, Truth and Text go through JsonMember and TextOf, which lets a number and a text holding
 * that number read alike. What cannot be read comes back as null, empty, 0, false or nothing.
 */
#include "web_service/client/reply.h"

#include <cmath>
#include <limits>

#include "platform/text.h"

namespace Nimbra::WebService::Reply {

using Platform::Json;
using Platform::JsonMember;

Json Parse(std::string_view body) { return Platform::ParseJson(Platform::Text::WithoutBom(body)).value_or(Json()); }

bool Has(const Json& reply, std::string_view key) { return reply.is_object() && reply.contains(std::string(key)); }

std::optional<double> Number(const Json& reply, std::string_view key) {
    const Json& value = JsonMember(reply, key);
    if (value.is_number()) return value.get<double>();
    const auto number = Platform::Text::ParseDouble(TextOf(value));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// The range is checked before the cast, which is undefined for a double that does not fit. "12.9"
// gives 12 and 3000000000 gives 0; -2147483648 gives 0 too, as its absolute value exceeds the
// largest int.
int Integer(const Json& reply, std::string_view key) {
    const double number = Number(reply, key).value_or(0);
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

bool Truth(const Json& reply, std::string_view key) {
    const std::string text = Text(reply, key);
    return !text.empty() && !Platform::Text::EqualsIgnoreCase(text, "false");
}

std::string Text(const Json& reply, std::string_view key) { return TextOf(JsonMember(reply, key)); }

std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() || value.is_boolean() ? Platform::JsonText(value) : std::string();
}

Json Nested(const Json& reply, std::string_view key) { return Parse(Text(reply, key)); }

std::optional<std::map<std::string, std::string>> TextsOf(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : object.items()) {
        // One nested object or array rejects the whole object, while a null member stays as an
        // empty text.
        if (value.is_structured()) return std::nullopt;
        texts[name] = TextOf(value);
    }
    return texts;
}

}  // namespace Nimbra::WebService::Reply
