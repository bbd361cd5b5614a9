#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/value.h"

/// The vocabulary of the format, shared by its writer and its reader.
namespace Nimbra::Platform::Nrbf {

enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's items are declared.
enum class Declared : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// The format's number for a primitive kind, and the way back.
std::optional<uint8_t> PrimitiveCode(Kind kind);
std::optional<Kind> PrimitiveKind(uint8_t code);

/// The library that holds the game's own classes and enums.
inline constexpr std::string_view kGameLibrary = "Nimbra";

/// The name of a type in a stream, such as "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]".
std::string StreamName(const Type& type);
/// The same for the generic class `name`.
std::string GenericName(std::string_view name, const std::vector<Type>& arguments);
/// A name alone does not tell an enum from a class: both come back as Class.
Type TypeFromStreamName(std::string_view name);

}  // namespace Nimbra::Platform::Nrbf
