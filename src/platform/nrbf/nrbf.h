#pragma once

#include <concepts>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/date_time.h"
#include "platform/nrbf/stream.h"

/// Serialize and Deserialize for bool, int, int64_t, float, double, std::string, DateTime, enums, std::optional,
/// std::shared_ptr, vectors and sets (as lists), maps (as dictionaries) and records. A record names itself and lists
/// its stored members once, for both directions:
///
///     struct Email {
///         static constexpr char StoredName[] = "Nimbra.Cloud.Save.Email";
///         void Describe(Platform::Nrbf::Fields& fields) { fields("Guest", Guest)("Replies", Replies); }
///     };
///
/// An enum is stored under the name that a function `StoredName(TheEnum)` beside it gives, or else as a number.
/// A member that the stream lacks keeps its default, as does a null read into a type that cannot be absent.
namespace Nimbra::Platform::Nrbf {

template <typename T>
Value ToValue(const T& source);
/// False when `value` is of another type.
template <typename T>
bool FromValue(const Value& value, T& target);
/// Appends bytes that are the same for two graphs of one type exactly where their streams are: a cheaper way than a
/// stream to learn whether a graph changed, since it builds no values.
template <typename T>
void AppendFingerprint(const T& source, std::string& bytes);

/// Carries a record's members to or from a class value.
class Fields {
public:
    static Fields Writing(Value& record) { return Fields(&record, nullptr); }
    static Fields Reading(const Value& record) { return Fields(nullptr, &record); }
    static Fields Fingerprinting(std::string& bytes) { return Fields(nullptr, nullptr, &bytes); }

    template <typename T>
    Fields& operator()(const char* name, T& member) {
        if (written) {
            written->Names.emplace_back(name);
            written->Items.push_back(ToValue(member));
        } else if (fingerprint) {
            fingerprint->append(name, std::strlen(name) + 1);  // A name holds no null, so its own ends it.
            AppendFingerprint(member, *fingerprint);
        } else if (const Value* stored = read->Member(name)) {
            matches = FromValue(*stored, member) && matches;
        }
        return *this;
    }

    bool IsReading() const { return read != nullptr; }
    /// Whether every member read so far had its expected type.
    bool Matches() const { return matches; }

private:
    Fields(Value* written, const Value* read, std::string* fingerprint = nullptr)
        : written(written), read(read), fingerprint(fingerprint) {}

    Value* written;
    const Value* read;
    std::string* fingerprint;
    bool matches = true;
};

namespace Detail {

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <typename T>
concept Pointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <typename T>
concept Record = requires(T record, Fields fields) {
    record.Describe(fields);
};
template <typename T>
concept Map = requires {
    typename T::mapped_type;
};
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    StoredName(value);
};
template <typename T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;

}  // namespace Detail

template <typename T>
Type TypeOf() {
    if constexpr (std::same_as<T, bool>) {
        return {Kind::Boolean};
    } else if constexpr (Detail::NamedEnum<T>) {
        return {Kind::Enum, StoredName(T{})};
    } else if constexpr (Detail::Whole<T>) {
        return {sizeof(T) > 4 ? Kind::Int64 : Kind::Int32};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {sizeof(T) > 4 ? Kind::Double : Kind::Single};
    } else if constexpr (std::same_as<T, DateTime>) {
        return {Kind::DateTime};
    } else if constexpr (std::same_as<T, std::string>) {
        return {Kind::String};
    } else if constexpr (Detail::Record<T>) {
        return {Kind::Class, T::StoredName};
    } else if constexpr (Detail::Pointer<T>) {
        return TypeOf<typename T::element_type>();
    } else if constexpr (Detail::Optional<T>) {
        Type held = TypeOf<typename T::value_type>();
        const bool isValueType = held.Kind < Kind::String || held.Kind == Kind::Enum;
        return isValueType ? Type{Kind::Nullable, {}, {held}} : held;
    } else if constexpr (Detail::Map<T>) {
        return {Kind::Dictionary, {}, {TypeOf<typename T::key_type>(), TypeOf<typename T::mapped_type>()}};
    } else {
        return {Kind::List, {}, {TypeOf<typename T::value_type>()}};
    }
}

template <typename T>
Value ToValue(const T& source) {
    Value value;
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        value.Scalar = source;
    } else if constexpr (Detail::Whole<T>) {
        value.Scalar = static_cast<int64_t>(source);
    } else if constexpr (std::is_floating_point_v<T>) {
        value.Scalar = static_cast<double>(source);
    } else if constexpr (std::same_as<T, DateTime>) {
        value.Scalar = source.Ticks();
    } else if constexpr (Detail::Record<T>) {
        auto fields = Fields::Writing(value);
        const_cast<T&>(source).Describe(fields);  // Writing only reads the members.
    } else if constexpr (Detail::Pointer<T> || Detail::Optional<T>) {
        if (source) value = ToValue(*source);
        value.IsNull = value.IsNull || !source;
    } else if constexpr (Detail::Map<T>) {
        for (const auto& [key, item] : source) {
            value.Items.push_back(ToValue(key));
            value.Items.push_back(ToValue(item));
        }
    } else {
        for (const auto& item : source) value.Items.push_back(ToValue<typename T::value_type>(item));
    }
    value.Type = TypeOf<T>();
    return value;
}

namespace Detail {

template <typename Fixed>
void AppendRaw(Fixed value, std::string& bytes) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace Detail

template <typename T>
void AppendFingerprint(const T& source, std::string& bytes) {
    if constexpr (std::same_as<T, bool>) {
        bytes += source ? '\1' : '\0';
    } else if constexpr (std::same_as<T, std::string>) {
        Detail::AppendRaw(source.size(), bytes);
        bytes += source;
    } else if constexpr (Detail::Whole<T>) {
        Detail::AppendRaw(static_cast<int64_t>(source), bytes);
    } else if constexpr (std::is_floating_point_v<T>) {
        Detail::AppendRaw(static_cast<double>(source), bytes);
    } else if constexpr (std::same_as<T, DateTime>) {
        Detail::AppendRaw(source.Ticks(), bytes);
    } else if constexpr (Detail::Record<T>) {
        auto fields = Fields::Fingerprinting(bytes);
        const_cast<T&>(source).Describe(fields);  // As in writing, Describe only reads the members.
    } else if constexpr (Detail::Pointer<T> || Detail::Optional<T>) {
        bytes += source ? '\1' : '\0';
        if (source) AppendFingerprint(*source, bytes);
    } else if constexpr (Detail::Map<T>) {
        Detail::AppendRaw(source.size(), bytes);
        for (const auto& [key, item] : source) {
            AppendFingerprint(key, bytes);
            AppendFingerprint(item, bytes);
        }
    } else {
        Detail::AppendRaw(static_cast<size_t>(std::distance(source.begin(), source.end())), bytes);
        for (const auto& item : source) AppendFingerprint<typename T::value_type>(item, bytes);
    }
}

template <typename T>
bool FromValue(const Value& value, T& target) {
    if constexpr (Detail::Pointer<T>) {
        target = value.IsNull ? nullptr : std::make_shared<typename T::element_type>();
        return !target || FromValue(value, *target);
    } else if constexpr (Detail::Optional<T>) {
        target.reset();
        return value.IsNull || FromValue(value, target.emplace());
    } else {
        if (value.IsNull) return true;
        if (value.Type != TypeOf<T>()) return false;
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            target = std::get<T>(value.Scalar);
        } else if constexpr (Detail::Whole<T> || std::same_as<T, DateTime>) {
            target = static_cast<T>(std::get<int64_t>(value.Scalar));
        } else if constexpr (std::is_floating_point_v<T>) {
            target = static_cast<T>(std::get<double>(value.Scalar));
        } else if constexpr (Detail::Record<T>) {
            auto fields = Fields::Reading(value);
            target.Describe(fields);
            return fields.Matches();
        } else if constexpr (Detail::Map<T>) {
            target.clear();
            for (size_t index = 0; index + 1 < value.Items.size(); index += 2) {
                typename T::key_type key{};
                if (!FromValue(value.Items[index], key) || !FromValue(value.Items[index + 1], target[key]))
                    return false;
            }
        } else {
            target.clear();
            for (const Value& stored : value.Items) {
                typename T::value_type item{};
                if (!FromValue(stored, item)) return false;
                target.insert(target.end(), std::move(item));
            }
        }
        return true;
    }
}

/// `root` is a string, record, list or map.
template <typename T>
std::string Serialize(const T& root) {
    return Write(ToValue(root));
}

template <typename T>
std::string Fingerprint(const T& root) {
    std::string bytes;
    AppendFingerprint(root, bytes);
    return bytes;
}

template <typename T>
Loaded<T> Deserialize(std::string_view bytes) {
    const Loaded<Value> graph = Read(bytes);
    if (T root{}; graph.Value && !graph.Value->IsNull && FromValue(*graph.Value, root)) return {std::move(root)};
    return {std::nullopt, graph.Error};
}

}  // namespace Nimbra::Platform::Nrbf
