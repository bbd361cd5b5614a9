/*
 * Reads single fields of a request as text, numbers, Base64 or enciphered values. Each of these
 * readers goes through Text, which, like Has, notes the name in the shared set that Read filters
 * by. A route must use them for whatever its answer depends on, since a field seen only through
 * All is not noted. The const readers change that set without a lock.
 */
#include "backends/local/web/form.h"

#include <algorithm>

#include "platform/cipher.h"
#include "platform/codec.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {
namespace {

namespace Codec = Platform::Codec;
using Field = Platform::Http::Fields::value_type;

Refusal BadField(const std::string& name) { return {Refusal::Malformed, name + " is missing or not valid"}; }

int IntegerWithin(const std::string& text, const std::string& name, int least, int most) {
    const std::optional<int> number = Platform::Text::ParseInt(text);
    // Both bounds are allowed values. A missing field arrives here as empty text and is refused,
    // so Integer makes its field required.
    if (!number || *number < least || *number > most) throw BadField(name);
    return *number;
}

}  // namespace

bool Form::Has(const std::string& name) const {
    asked.insert(name);
    return std::ranges::find(fields, name, &Field::first) != fields.end();
}

Platform::Http::Fields Form::Read() const {
    Platform::Http::Fields read = fields;
    std::erase_if(read, [this](const Field& field) { return !asked.contains(field.first); });
    return read;
}

std::string Form::Text(const std::string& name) const {
    asked.insert(name);
    const auto found = std::ranges::find(fields, name, &Field::first);
    // When a name is repeated the first value counts, though Read gives back every field of that
    // name.
    return found == fields.end() ? "" : found->second;
}

int Form::Integer(const std::string& name, int least, int most) const {
    return IntegerWithin(Text(name), name, least, most);
}

std::string Form::DecodedText(const std::string& name) const {
    const std::optional<std::string> decoded = Codec::FromBase64(Text(name));
    // Text gives the same empty string for a missing field as for an empty one, so Has tells them
    // apart.
    if (!decoded || !Has(name)) throw BadField(name);
    return *decoded;
}

int Form::DecodedInteger(const std::string& name, int least) const {
    // The Base64 is undone first: "MTI=" becomes "12" and then 12.
    return IntegerWithin(DecodedText(name), name, least, INT32_MAX);
}

std::optional<std::string> Form::Secret(const std::string& name, const std::string& base64Key) const {
    const std::vector<std::string> pieces = Platform::Text::Split(Text(name), ';');
    if (pieces.size() != 2) return std::nullopt;
    const auto bytes = [](const std::string& base64) { return Codec::FromBase64(base64).value_or(""); };
    return Platform::Cipher::Decrypt(bytes(pieces[1]), bytes(base64Key), bytes(pieces[0]));
}

}  // namespace Nimbra::Backends::Local
