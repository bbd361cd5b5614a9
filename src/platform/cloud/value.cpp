/*
 * Builds typed attribute values, reads them back as plain C++ types and writes them out as text. A
 * number is kept as decimal text in the same field as a string, and lists, sets and maps share one
 * vector of child values, so the kind alone tells them apart. The factories therefore build a
 * value of a nearby kind first and then relabel it.
 */
#include "platform/cloud/value.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "platform/text.h"

namespace Nimbra::Platform::Cloud {
namespace {

/// The shortest digits that read back as the same number, without an exponent, as the real store gives them back.
template <typename Real>
Value FromReal(Real number) {
    // Infinity and NaN have no digits, so they become Null. The buffer has to hold fixed notation,
    // which takes 309 digits for the largest double.
    if (!std::isfinite(number)) return {};
    char digits[400];
    return Value::Number({digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr});
}

}  // namespace

Value::Value(int64_t number) : kind(Kind::Number), text(std::to_string(number)) {}
// Converted as a float, 0.1f gives 0.1; widened to double first, it would give
// 0.10000000149011612.
Value::Value(float number) : Value(FromReal(number)) {}
Value::Value(double number) : Value(FromReal(number)) {}

Value Value::Number(std::string digits) {
    Value value(std::move(digits));
    value.kind = Kind::Number;
    return value;
}

Value Value::List(std::vector<Value> items) {
    Value value;
    value.kind = Kind::List;
    value.items = std::move(items);
    return value;
}

Value Value::Map(const Document& members) {
    Value value;
    value.kind = Kind::Map;
    // One index links a name to its item, so both vectors must grow together. A Document is sorted
    // by name, so equal maps compare equal however they were filled.
    for (const auto& [name, member] : members) {
        value.names.push_back(name);
        value.items.push_back(member);
    }
    return value;
}

Value Value::StringSet(const std::set<std::string>& items) {
    Value value = ListOf(items);
    value.kind = items.empty() ? Kind::Null : Kind::StringSet;
    return value;
}

Value Value::NumberSet(const std::set<int64_t>& items) {
    Value value = ListOf(items);
    value.kind = items.empty() ? Kind::Null : Kind::NumberSet;
    return value;
}

std::optional<bool> Value::AsBool() const { return kind == Kind::Bool ? std::optional(truth) : std::nullopt; }

std::optional<std::string> Value::AsString() const {
    return kind == Kind::String || kind == Kind::Number ? std::optional(text) : std::nullopt;
}

// These three need no check of the kind: kinds other than numbers and strings leave the text
// empty.
std::optional<int> Value::AsInt() const { return Text::ParseInt(text); }
std::optional<int64_t> Value::AsLong() const { return Text::ParseLong(text); }
std::optional<double> Value::AsDouble() const { return Text::ParseDouble(text); }

const std::vector<Value>& Value::Items() const {
    static const std::vector<Value> none;
    // A map's items mean nothing without their names, so they are withheld here and read through
    // AsMap. The reference lasts as long as this value.
    return kind == Kind::Map ? none : items;
}

std::vector<std::string> Value::AsStrings() const {
    std::vector<std::string> texts;
    for (const Value& item : Items()) {
        if (item.kind == Kind::String) texts.push_back(item.text);
    }
    return texts;
}

std::vector<int> Value::AsInts() const {
    std::vector<int> numbers;
    for (const Value& item : Items()) {
        if (const std::optional<int> number = item.AsInt()) numbers.push_back(*number);
    }
    return numbers;
}

Document Value::AsMap() const {
    Document members;
    for (size_t index = 0; index < names.size(); ++index) members[names[index]] = items[index];
    return members;
}

std::string Describe(const Value& value) {
    std::vector<std::string> items;
    for (const Value& item : value.Items()) items.push_back(Describe(item));
    switch (value.GetKind()) {
        case Value::Kind::Bool:
            return *value.AsBool() ? "true" : "false";
        case Value::Kind::Number:
            return *value.AsString();
        case Value::Kind::String:
            return '"' + *value.AsString() + '"';
        case Value::Kind::List:
            return '[' + Text::Join(",", items) + ']';
        case Value::Kind::StringSet:
        case Value::Kind::NumberSet:
            // The first pass put quotes around strings, but a set shows its members bare, so they
            // are collected again.
            items.clear();
            for (const Value& item : value.Items()) items.push_back(item.AsString().value_or(""));
            return '{' + Text::Join(",", items) + '}';
        case Value::Kind::Map:
            for (const auto& [name, member] : value.AsMap()) items.push_back(name + ": " + Describe(member));
            return '{' + Text::Join(", ", items) + '}';
        case Value::Kind::Null:
            break;
    }
    return "null";
}

void PrintTo(const Value& value, std::ostream* out) { *out << Describe(value); }

const Value& Attribute(const Document& document, const std::string& name) {
    // Static, so the returned reference outlives the call. A found attribute is a reference into
    // the document and lasts only as long as its entry there.
    static const Value missing;
    const auto found = document.find(name);
    return found == document.end() ? missing : found->second;
}

}  // namespace Nimbra::Platform::Cloud
