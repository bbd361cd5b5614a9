/*
 * Serialises a graph of Values into one string of bytes. WriteGraph puts the header and the
 * library, then the root, then whatever waits in deferred, and last the end mark. PutObject picks
 * the layout for a value's kind, and PutMember writes what stands inside an object, queuing nested
 * objects through PutReference. Queued calls hold references into the graph, so it must stay
 * unchanged until WriteGraph returns. BeginClass only announces members: its caller must write
 * their values next, in the same order.
 */
#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <map>

#include "platform/nrbf/records.h"
#include "platform/nrbf/stream.h"

namespace Nimbra::Platform::Nrbf {
namespace {

// Put copies numbers as they lie in memory, so the host's byte order becomes that of the stream.
static_assert(std::endian::native == std::endian::little);

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

/// The declaration of a member, or of an array's items.
struct Declaration {
    Declared form;
    std::string className;
    uint8_t primitive = 0;

    // The map of described classes has declarations in its key and needs them ordered.
    auto operator<=>(const Declaration&) const = default;
};

struct Member {
    std::string name;
    Declaration type;

    auto operator<=>(const Member&) const = default;
};

Declaration Declare(const Type& type) {
    if (const auto code = PrimitiveCode(type.Kind)) return {Declared::Primitive, {}, *code};
    if (type.Kind == Kind::String) return {Declared::String};
    // A nullable has no Name either, so it is declared as a system class even when it wraps a
    // primitive.
    return {type.Name.empty() ? Declared::SystemClass : Declared::Class, StreamName(type)};
}

Declaration ArrayOf(const Declaration& item) {
    if (item.form == Declared::Primitive) return {Declared::PrimitiveArray, {}, item.primitive};
    if (item.form == Declared::String) return {Declared::StringArray};
    return {item.form, item.className + "[]"};
}

/// Strings and value types are written where they occur. Every other object is written as a reference there, and
/// itself after the object in hand.
class Writer {
public:
    std::string WriteGraph(const Value& root) {
        Put(Record::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
        Put(Record::Library, kLibraryId);
        PutText(kGameLibrary);
        PutObject(root, kRootId);
        // A running call may queue more. Adding to the end of a deque leaves the running element
        // where it is, and it is popped only after it has returned.
        for (; !deferred.empty(); deferred.pop_front()) deferred.front()();
        Put(Record::End);
        return std::move(bytes);
    }

private:
    // The type of each argument sets its width: a Record takes one byte, an int32_t four. Changing
    // a type at a call changes the layout.
    template <typename... Fixed>
    void Put(Fixed... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    // The length goes first, seven bits to a byte from the low end, with the high bit set while
    // more follow: 300 becomes 0xAC 0x02.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        bytes += text;
    }

    void PutDetails(const Declaration& type) {
        if (type.primitive != 0) Put(type.primitive);
        if (!type.className.empty()) PutText(type.className);
        if (type.form == Declared::Class) Put(kLibraryId);
    }

    /// Describes a class at its first object; later objects point back to that one.
    void BeginClass(int32_t id, const Declaration& type, const std::vector<Member>& members) {
        // The members are part of the key, so one class name with differently declared members is
        // described again.
        const auto [described, isFirst] = classes.try_emplace({type.className, members}, id);
        if (!isFirst) return Put(Record::ClassWithId, id, described->second);

        const bool isOwn = type.form == Declared::Class;
        Put(isOwn ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes, id);
        PutText(type.className);
        Put(static_cast<int32_t>(members.size()));
        for (const Member& member : members) PutText(member.name);
        // The enumerator's number goes out as one byte, so the order within Declared is part of
        // the format.
        for (const Member& member : members) Put(member.type.form);
        for (const Member& member : members) PutDetails(member.type);
        if (isOwn) Put(kLibraryId);
    }

    void BeginArray(int32_t id, const Declaration& item, size_t count) {
        const auto length = static_cast<int32_t>(count);
        if (item.form == Declared::Primitive) return Put(Record::PrimitiveArray, id, length, item.primitive);
        if (item.form == Declared::String) return Put(Record::StringArray, id, length);
        constexpr uint8_t kSingleDimension = 0;
        Put(Record::Array, id, kSingleDimension, int32_t{1}, length, item.form);
        PutDetails(item);
    }

    void PutReference(std::function<void(int32_t id)> write) {
        // The id is drawn now, so that the reference can name an object whose body comes later.
        const int32_t id = nextId++;
        Put(Record::Reference, id);
        deferred.push_back([write = std::move(write), id] { write(id); });
    }

    void PutPrimitive(Kind kind, const Value& value) {
        // Scalar holds the wide form, narrowed here to the width of the kind. The default covers
        // Int64 and the ticks of a DateTime. A Scalar that holds another alternative throws
        // std::bad_variant_access.
        switch (kind) {
            case Kind::Boolean:
                return Put(std::get<bool>(value.Scalar));
            case Kind::Int32:
                return Put(static_cast<int32_t>(std::get<int64_t>(value.Scalar)));
            case Kind::Single:
                return Put(static_cast<float>(std::get<double>(value.Scalar)));
            case Kind::Double:
                return Put(std::get<double>(value.Scalar));
            default:
                return Put(std::get<int64_t>(value.Scalar));
        }
    }

    void PutMember(const Value& value) {
        const Type& held = value.Type.Kind == Kind::Nullable ? value.Type.Arguments.front() : value.Type;
        const std::optional<uint8_t> code = PrimitiveCode(held.Kind);
        // A plain primitive goes out bare, as its declaration already gives the type, and its
        // IsNull is not looked at. A nullable one is declared as a class, so it needs a record
        // that names its type, or Null.
        if (code && value.Type.Kind != Kind::Nullable) {
            PutPrimitive(held.Kind, value);
        } else if (value.IsNull) {
            Put(Record::Null);
        } else if (code) {
            Put(Record::TypedPrimitive, *code);
            PutPrimitive(held.Kind, value);
        } else if (held.Kind == Kind::Enum) {
            // An enum is a class with a single Int32 member, written in place. Its id is negative
            // but comes from the shared counter, so no number is used twice.
            BeginClass(-nextId++, Declare(held), {{"value__", wholeNumber}});
            PutPrimitive(Kind::Int32, value);
        } else if (held.Kind == Kind::String) {
            PutObject(value, nextId++);
        } else {
            PutReference([this, &value](int32_t id) { PutObject(value, id); });
        }
    }

    void PutObject(const Value& value, int32_t id) {
        if (value.Type.Kind == Kind::List) return PutList(value, id);
        if (value.Type.Kind == Kind::Dictionary) return PutDictionary(value, id);
        if (value.Type.Kind == Kind::String) {
            Put(Record::String, id);
            return PutText(std::get<std::string>(value.Scalar));
        }
        // Names and Items must be of equal length: the names announce the members, and the loop
        // below writes every item.
        std::vector<Member> members;
        for (size_t index = 0; index < value.Names.size(); ++index) {
            members.push_back({value.Names[index], Declare(value.Items[index].Type)});
        }
        BeginClass(id, Declare(value.Type), members);
        for (const Value& member : value.Items) PutMember(member);
    }

    void PutList(const Value& list, int32_t id) {
        const Declaration item = Declare(list.Type.Arguments.front());
        BeginClass(id, Declare(list.Type),
                   {{"_items", ArrayOf(item)}, {"_size", wholeNumber}, {"_version", wholeNumber}});
        // This body runs after PutList has returned, so the local item is copied, while the list
        // itself belongs to the graph.
        PutReference([this, &list, item](int32_t arrayId) {
            BeginArray(arrayId, item, list.Items.size());
            for (const Value& value : list.Items) PutMember(value);
        });
        Put(static_cast<int32_t>(list.Items.size()), int32_t{0});
    }

    void PutDictionary(const Value& dictionary, int32_t id) {
        const std::vector<Type>& types = dictionary.Type.Arguments;
        const Declaration comparer{Declared::SystemClass,
                                   GenericName("System.Collections.Generic.ObjectEqualityComparer`1", {types[0]})};
        const Declaration pair{Declared::SystemClass, GenericName("System.Collections.Generic.KeyValuePair`2", types)};
        // Keys and values alternate: six items make three pairs, with pair 1 at indexes 2 and 3.
        const size_t count = dictionary.Items.size() / 2;

        BeginClass(id, Declare(dictionary.Type),
                   {{"Version", wholeNumber},
                    {"Comparer", comparer},
                    {"HashSize", wholeNumber},
                    {"KeyValuePairs", ArrayOf(pair)}});
        Put(int32_t{0});
        // The comparer has no members, so nothing follows its class record.
        PutReference([this, comparer](int32_t comparerId) { BeginClass(comparerId, comparer, {}); });
        Put(static_cast<int32_t>(count));
        PutReference([this, &dictionary, &types, pair, count](int32_t arrayId) {
            const std::vector<Member> members{{"key", Declare(types[0])}, {"value", Declare(types[1])}};
            BeginArray(arrayId, pair, count);
            for (size_t index = 0; index < count; ++index) {
                // Pairs stand in the array itself, not behind references. At most the first
                // carries the full description; the others name the object that did.
                BeginClass(-nextId++, pair, members);
                PutMember(dictionary.Items[2 * index]);
                PutMember(dictionary.Items[2 * index + 1]);
            }
        });
    }

    const Declaration wholeNumber = Declare({Kind::Int32});
    std::string bytes;
    // 1 and 2 are taken by the root and the library.
    int32_t nextId = kLibraryId + 1;
    // Class name and members, mapped to the id of the object that carried the description.
    std::map<std::pair<std::string, std::vector<Member>>, int32_t> classes;
    std::deque<std::function<void()>> deferred;
};

}  // namespace

std::string Write(const Value& root) { return Writer().WriteGraph(root); }

}  // namespace Nimbra::Platform::Nrbf
