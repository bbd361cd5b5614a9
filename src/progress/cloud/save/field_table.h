#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/nrbf/nrbf.h"
#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

/// Each record lists its stored fields once, as a tuple of `Field`s. The list drives its cloud attributes and the
/// members of its save file.
namespace Nimbra::Cloud::Save {

enum class InCloud { Yes, WriteOnly, No };

struct FieldOptions {
    /// What a text reads as when its attribute holds no text; null leaves it unset.
    const char* fallback = "";
    /// The fallback also holds when the attribute is missing and the field unset.
    bool lateDefault = false;
    InCloud inCloud = InCloud::Yes;
};

template <class Record, class T>
struct Field {
    constexpr Field(const char* name, T Record::*member, FieldOptions options = {})
        : name(name), member(member), options(options) {}

    const char* name;
    T Record::*member;
    FieldOptions options;
};

namespace Attributes {

using Platform::Cloud::Value;

// Writing gives nothing for an unset field, whose attribute is then left out.

template <class T>
std::optional<Value> Write(const T& scalar) {
    return Value(scalar);
}

template <class T>
std::optional<Value> Write(const std::vector<T>& items) {
    std::vector<Value> values;
    for (const T item : items) values.emplace_back(item);
    return Value::List(std::move(values));
}

inline std::optional<Value> Write(const TextSet& texts) { return Value::StringSet(texts); }

template <class T>
std::optional<Value> Write(const Nullable<T>& field) {
    return field.IsSet() ? Write(static_cast<const T&>(field)) : std::nullopt;
}

template <class T>
std::optional<Value> Write(const std::shared_ptr<T>& field) {
    return field ? Write(*field) : std::nullopt;
}

template <class T>
std::optional<Value> Write(const std::optional<T>& field) {
    return field ? Write(*field) : std::nullopt;
}

// An attribute of another type reads as the field's neutral value. A malformed number throws.

void Read(const Value& value, bool& field);
void Read(const Value& value, int& field);
void Read(const Value& value, std::int64_t& field);
void Read(const Value& value, float& field);
void Read(const Value& value, std::string& field);
void Read(const Value& value, TextSet& field);

template <class T>
void Read(const Value& value, std::vector<T>& field) {
    field.clear();
    for (const Value& stored : value.Items()) {
        T item{};
        Read(stored, item);
        field.push_back(item);
    }
}

template <class T>
void Read(const Value& value, Nullable<T>& field) {
    Read(value, field.Ensure());
}

template <class T>
void Read(const Value& value, std::shared_ptr<T>& field) {
    field = std::make_shared<T>();
    Read(value, *field);
}

template <class T>
void Read(const Value& value, std::optional<T>& field) {
    Read(value, field.emplace());
}

/// `value` is null for a missing attribute.
void ReadField(const Value* value, NullableText& field, const FieldOptions& options);

template <class T>
void ReadField(const Value* value, T& field, const FieldOptions&) {
    if (value) Read(*value, field);
}

}  // namespace Attributes

template <class Table, class Visitor>
void ForEachField(const Table& table, Visitor visit) {
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, table);
}

template <class Record, class Table>
Platform::Cloud::Document WriteDocument(const Record& record, const Table& table) {
    Platform::Cloud::Document document;
    ForEachField(table, [&](const auto& field) {
        if (field.options.inCloud == InCloud::No) return;
        if (auto value = Attributes::Write(record.*field.member)) document[field.name] = std::move(*value);
    });
    return document;
}

/// A field whose attribute is missing keeps its value.
template <class Record, class Table>
void ReadDocument(const Platform::Cloud::Document& document, Record& record, const Table& table) {
    ForEachField(table, [&](const auto& field) {
        if (field.options.inCloud != InCloud::Yes) return;
        const auto found = document.find(field.name);
        Attributes::ReadField(found == document.end() ? nullptr : &found->second, record.*field.member, field.options);
    });
}

template <class T>
void DescribeMember(Platform::Nrbf::Fields& fields, const char* name, T& member) {
    fields(name, member);
}

template <class T>
void DescribeMember(Platform::Nrbf::Fields& fields, const char* name, Nullable<T>& member) {
    std::optional<T> stored;
    if (member.IsSet()) stored = static_cast<const T&>(member);
    fields(name, stored);
    if (fields.IsReading()) member = stored ? Nullable<T>(std::move(*stored)) : Nullable<T>();
}

template <class Record, class Table>
void DescribeMembers(Platform::Nrbf::Fields& fields, Record& record, const Table& table) {
    ForEachField(table, [&](const auto& field) { DescribeMember(fields, field.name, record.*field.member); });
}

/// A collection of texts or numbers, for the diagnostic log.
template <class Items>
std::string ListText(const Items& items) {
    return fmt::format("[{}]", fmt::join(items.begin(), items.end(), ", "));
}

}  // namespace Nimbra::Cloud::Save
