#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Platform {

/// Keeps members in the order they were added.
using Json = nlohmann::ordered_json;

/// Nothing for malformed text or nesting deeper than 64 levels. Never throws.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text. Unlike dump(), it bears strings that are not UTF-8.
std::string JsonText(const Json& value);

/// The member of that name; null when it is missing or `object` is no object.
const Json& JsonMember(const Json& object, std::string_view name);

/// The text of that member; empty when it is missing or no string.
std::string JsonString(const Json& object, std::string_view name);

}  // namespace Nimbra::Platform
