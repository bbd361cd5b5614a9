/*
 * Reads cloud attributes into plain fields, replacing a value of the wrong type with a neutral
 * one.
 */
#include "progress/cloud/save/field_table.h"

#include <stdexcept>

#include "platform/text.h"

namespace Nimbra::Cloud::Save::Attributes {

namespace {

namespace Text = Platform::Text;

// The parser passed in fixes the type, so one body serves int, 64-bit and float fields. A
// non-number gives 0 before any parsing.
template <class T>
T Number(const Value& value, std::optional<T> (*parse)(std::string_view)) {
    if (value.GetKind() != Value::Kind::Number) return 0;
    const std::string digits = value.AsString().value_or("");
    if (const auto number = parse(digits)) return *number;
    throw std::runtime_error("Not a valid number: " + digits);
}

bool HoldsText(const Value& value) { return value.GetKind() == Value::Kind::String; }

}  // namespace

void Read(const Value& value, bool& field) { field = value.AsBool().value_or(false); }
void Read(const Value& value, int& field) { field = Number(value, Text::ParseInt); }
void Read(const Value& value, std::int64_t& field) { field = Number(value, Text::ParseLong); }
void Read(const Value& value, float& field) { field = Number(value, Text::ParseFloat); }
void Read(const Value& value, std::string& field) { field = HoldsText(value) ? *value.AsString() : ""; }

void Read(const Value& value, TextSet& field) {
    const auto texts = value.AsStrings();
    field = TextSet(texts.begin(), texts.end());
}

void ReadField(const Value* value, NullableText& field, const FieldOptions& options) {
    // Text is taken as it is, and another type gives the fallback. A missing attribute leaves the
    // field alone, unless lateDefault is on and the field is unset. A null fallback must become an
    // unset field, not text.
    if (value && HoldsText(*value)) {
        field = *value->AsString();
    } else if (value || (options.lateDefault && !field.IsSet())) {
        field = options.fallback ? NullableText(options.fallback) : NullableText();
    }
}

}  // namespace Nimbra::Cloud::Save::Attributes
