#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

/// How the members of a server reply are read. A reply that is no JSON object has no members.
namespace Nimbra::WebService::Reply {

/// Null for a body that does not parse.
Platform::Json Parse(std::string_view body);

bool Has(const Platform::Json& reply, std::string_view key);
/// The integral part of a number, or of a text that holds one; otherwise 0.
int Integer(const Platform::Json& reply, std::string_view key);
/// True for JSON true, any number (0 too) and any text but "" and "false".
bool Truth(const Platform::Json& reply, std::string_view key);
std::string Text(const Platform::Json& reply, std::string_view key);
std::optional<double> Number(const Platform::Json& reply, std::string_view key);

/// A string's content, a number's digits, "true" or "false"; empty for null, an object or an array.
std::string TextOf(const Platform::Json& value);
/// The members of an object of texts; nothing for any other value.
std::optional<std::map<std::string, std::string>> TextsOf(const Platform::Json& object);
/// The JSON document inside the text member `key`; null when there is none.
Platform::Json Nested(const Platform::Json& reply, std::string_view key);

}  // namespace Nimbra::WebService::Reply
