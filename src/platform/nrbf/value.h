#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nimbra::Platform::Nrbf {

enum class Kind { Boolean, Int32, Int64, Single, Double, DateTime, String, Enum, Class, List, Dictionary, Nullable };

struct Type {
    Nrbf::Kind Kind = Kind::Class;
    /// The full name of a class or an enum.
    std::string Name;
    /// The item type of a list or a nullable; the key and value types of a dictionary.
    std::vector<Type> Arguments;

    /// Among the arguments, an enum and a class of one name count as the same: a stream does not tell them apart.
    bool operator==(const Type& other) const;
};

/// One node of an object graph.
struct Value {
    /// For writing, the declared type. After reading, the type found, which is never Nullable and is unknown for null.
    Nrbf::Type Type;
    bool IsNull = false;
    /// Whole numbers, enums and the ticks of a date are int64_t; both kinds of real number are double.
    std::variant<bool, int64_t, double, std::string> Scalar;
    /// The members of a class, the items of a list, or the keys and values of a dictionary in turn.
    std::vector<Value> Items;
    /// For a class, the name of each member.
    std::vector<std::string> Names;

    /// Null when the class has no such member.
    const Value* Member(std::string_view name) const;
};

}  // namespace Nimbra::Platform::Nrbf
