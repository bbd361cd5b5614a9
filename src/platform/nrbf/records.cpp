/*
 * Translates between Type values and the type names and primitive numbers of a stream. One table,
 * kSystemTypes, serves both directions, searched through Find by kind, name or code. StreamName
 * and GenericName call each other to spell out nested arguments; TakeType undoes this by recursion
 * and drops the library names. Enums and classes have no row, so they pass through under their own
 * name.
 */
#include "platform/nrbf/records.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbra::Platform::Nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr int kMaxGenericDepth = 8;

struct SystemType {
    Kind kind;
    std::string_view name;
    /// 0 for what is no primitive.
    uint8_t code = 0;
};

constexpr SystemType kSystemTypes[] = {
    {Kind::Boolean, "System.Boolean", 1},
    {Kind::Double, "System.Double", 6},
    {Kind::Int32, "System.Int32", 8},
    {Kind::Int64, "System.Int64", 9},
    {Kind::Single, "System.Single", 11},
    {Kind::DateTime, "System.DateTime", 13},
    {Kind::String, "System.String"},
    {Kind::List, "System.Collections.Generic.List`1"},
    {Kind::Dictionary, "System.Collections.Generic.Dictionary`2"},
    {Kind::Nullable, "System.Nullable`1"},
};

// The column to search is a parameter, and the first row that matches wins.
template <typename Key, typename Field>
const SystemType* Find(Field SystemType::*field, Key key) {
    const auto found = std::ranges::find(kSystemTypes, key, field);
    return found == std::end(kSystemTypes) ? nullptr : found;
}

/// Takes "Name" or "Name[[Argument, library],[Argument, library]]" off the front of `text`.
Type TakeType(std::string_view& text, int depth) {
    // Without the mark, npos is capped to the last index and the whole text goes, which ends the
    // loop below.
    const auto skipPast = [&](char mark) { text.remove_prefix(std::min(text.find(mark), text.size() - 1) + 1); };
    const std::string_view name = text.substr(0, text.find_first_of("[],"));
    text.remove_prefix(name.size());
    const SystemType* known = Find(&SystemType::name, name);
    Type type = known ? Type{known->kind} : Type{Kind::Class, std::string(name)};
    // The depth limit bounds the recursion: a type at depth 8 comes back without its arguments.
    if (!text.starts_with("[[") || depth >= kMaxGenericDepth) return type;

    // For "X`1[[System.Int32, mscorlib]]" the inner call takes "System.Int32", the first skip
    // drops ", mscorlib]" and the last one the closing bracket.
    while (text.starts_with("[[") || text.starts_with(",[")) {
        text.remove_prefix(2);
        type.Arguments.push_back(TakeType(text, depth + 1));
        if (!text.empty()) skipPast(']');
    }
    if (!text.empty()) skipPast(']');
    return type;
}

}  // namespace

std::optional<uint8_t> PrimitiveCode(Kind kind) {
    const SystemType* known = Find(&SystemType::kind, kind);
    return known && known->code != 0 ? std::optional(known->code) : std::nullopt;
}

std::optional<Kind> PrimitiveKind(uint8_t code) {
    const SystemType* known = Find(&SystemType::code, code);
    // Strings, lists, dictionaries and nullables share code 0, so without this test 0 would come
    // back as String.
    return known && code != 0 ? std::optional(known->kind) : std::nullopt;
}

std::string StreamName(const Type& type) {
    const SystemType* known = Find(&SystemType::kind, type.Kind);
    return known ? GenericName(known->name, type.Arguments) : type.Name;
}

std::string GenericName(std::string_view name, const std::vector<Type>& arguments) {
    if (arguments.empty()) return std::string(name);
    std::vector<std::string> qualified;
    for (const Type& argument : arguments) {
        // An argument with a Name is a class or an enum of the game; an empty Name marks a system
        // type.
        qualified.push_back(
            fmt::format("[{}, {}]", StreamName(argument), argument.Name.empty() ? kSystemLibrary : kGameLibrary));
    }
    return fmt::format("{}[{}]", name, fmt::join(qualified, ","));
}

Type TypeFromStreamName(std::string_view name) { return TakeType(name, 0); }

}  // namespace Nimbra::Platform::Nrbf
