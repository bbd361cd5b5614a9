/*
 * Turns a binary stream of object records into a tree of values, in two passes. The parser reads
 * the records in order into a table keyed by object id, where a slot holds either a number's bits
 * or the id of another object. The builder then starts at the root id and follows those ids, which
 * works even where an object came after the reference to it. On the way it unwraps lists,
 * dictionaries and enums from the classes that store them. A fault found in either pass is thrown
 * as Damaged and becomes the error that Read returns.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/nrbf/records.h"
#include "platform/nrbf/stream.h"

namespace Nimbra::Platform::Nrbf {
namespace {

// Bounds the recursion of both passes: nested records in the parser, followed references in the
// builder.
constexpr int kMaxDepth = 64;
/// References and runs of nulls let a few bytes stand for much more, so everything that is built is paid for out of a
/// budget in proportion to the stream: a fixed price for a node, plus the length of its texts.
constexpr size_t kBudgetPerByte = 192;
// A 100-byte stream has a budget of 19,200 in each pass, so the builder can make at most 300 nodes
// from it.
constexpr size_t kNodeCost = 64;

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

void Require(bool condition, const char* fault) {
    if (!condition) throw Damaged(fault);
}

/// A member or an array item, before references are followed.
struct Slot {
    enum class Holds { Null, Primitive, Reference } holds = Holds::Null;
    Kind kind = Kind::Class;
    /// The primitive's bits, or the id referred to.
    int64_t bits = 0;
};

/// The kind of a member that is stored bare; nothing for one that is stored as a record.
using BareKind = std::optional<Kind>;

struct Layout {
    Type type;
    std::vector<std::string> names;
    std::vector<BareKind> kinds;
    // Length of the class's name and member names together, charged again for each object of the
    // class that is built.
    size_t textSize = 0;
};

/// A string, an object of a class, or (with neither text nor layout) an array.
struct Object {
    // A view into the stream's bytes, which must outlive the table; the builder makes the copy.
    std::optional<std::string_view> text;
    std::shared_ptr<const Layout> layout;
    std::vector<Slot> slots;
};

class Budget {
public:
    explicit Budget(size_t streamSize) : left(streamSize * kBudgetPerByte) {}

    void Spend(size_t amount) {
        // Compared before subtracting, since `left` is unsigned and would wrap round to a huge
        // allowance.
        Require(amount <= left, "The stream stands for more than its size allows");
        left -= amount;
    }

private:
    size_t left;
};

/// Reads the records into a table of objects.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest(bytes), budget(bytes.size()) {}

    /// Gives the id of the root.
    int32_t Parse() {
        Require(Take<Record>() == Record::Header, "The stream has no header");
        const auto rootId = Take<int32_t>();
        Take<int32_t>();
        Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "The stream is of an unknown version");
        for (Record record; (record = TakeRecordType()) != Record::End;) TakeObject(record, 0);
        Require(rest.empty(), "Bytes follow the end of the stream");
        return rootId;
    }

    std::unordered_map<int32_t, Object> objects;

private:
    std::string_view TakeBytes(size_t count) {
        Require(count <= rest.size(), "The stream ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <typename Fixed>
    Fixed Take() {
        Fixed value;
        // Copied because the bytes may lie at any address. They are taken in the machine's own
        // byte order, which has to be the stream's little-endian one.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<int32_t>();
        Require(count >= 0, "A length is negative");
        return count;
    }

    std::string_view TakeText() {
        size_t length = 0;
        // Each byte gives seven bits, lowest first, and a set top bit means that more follow: 0xAC
        // 0x02 is 44 + (2 << 7) = 300. The fifth byte, shifted by 28, is the last allowed.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "A text's length is malformed");
            const auto byte = Take<uint8_t>();
            length |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
    }

    /// Skips libraries: types are known by their names alone.
    Record TakeRecordType() {
        for (;;) {
            const auto record = Take<Record>();
            if (record != Record::Library) return record;
            Take<int32_t>();
            TakeText();
        }
    }

    Kind TakePrimitiveKind() {
        const std::optional<Kind> kind = PrimitiveKind(Take<uint8_t>());
        Require(kind.has_value(), "The stream holds an unexpected kind of number");
        return *kind;
    }

    BareKind TakeDetails(Declared form) {
        Require(form <= Declared::PrimitiveArray, "A member's type is unknown");
        // Details are consumed even where they are dropped, or the next read would start in the
        // middle of them. Only a single primitive is bare; an array of primitives is an object and
        // comes as a record.
        if (form == Declared::Primitive) return TakePrimitiveKind();
        if (form == Declared::PrimitiveArray) TakePrimitiveKind();
        if (form == Declared::SystemClass || form == Declared::Class) TakeText();
        if (form == Declared::Class) Take<int32_t>();
        return std::nullopt;
    }

    Slot TakePrimitive(Kind kind) {
        // Four-byte values are sign-extended here, which leaves their low 32 bits intact for
        // BuildPrimitive to turn back into a Single.
        const int64_t bits = kind == Kind::Boolean                         ? Take<uint8_t>()
                             : kind == Kind::Int32 || kind == Kind::Single ? Take<int32_t>()
                                                                           : Take<int64_t>();
        return {Slot::Holds::Primitive, kind, bits};
    }

    std::shared_ptr<const Layout> TakeLayout(bool hasLibrary) {
        auto layout = std::make_shared<Layout>();
        const std::string_view name = TakeText();
        layout->type = TypeFromStreamName(name);
        layout->textSize = name.size();
        const size_t count = TakeCount();
        while (layout->names.size() < count) layout->textSize += layout->names.emplace_back(TakeText()).size();
        // The forms stand together, one byte each, and their details follow in the same order.
        // Taking all the forms first leaves `rest` at the first detail when the loop starts.
        for (const char form : TakeBytes(count)) layout->kinds.push_back(TakeDetails(static_cast<Declared>(form)));
        if (hasLibrary) Take<int32_t>();
        return layout;
    }

    /// Adds the next value to `slots`, or the next run of at most `room` nulls.
    void TakeSlots(std::vector<Slot>& slots, BareKind kind, size_t room, int depth) {
        // A bare value has no record type in front of it, so this must come before one is taken.
        if (kind) return slots.push_back(TakePrimitive(*kind));
        const Record record = TakeRecordType();
        if (record == Record::TypedPrimitive) return slots.push_back(TakePrimitive(TakePrimitiveKind()));
        if (record == Record::Null || record == Record::FewNulls || record == Record::ManyNulls) {
            const size_t nulls = record == Record::Null       ? 1
                                 : record == Record::FewNulls ? Take<uint8_t>()
                                                              : TakeCount();
            // A member has room for 1, an array for what it still lacks: with 7 of 10 items read,
            // a run of 4 nulls is refused.
            Require(nulls <= room, "A run of nulls is too long");
            // Paid before the resize, as a run of a few bytes can ask for two billion slots.
            budget.Spend(nulls * sizeof(Slot));
            return slots.resize(slots.size() + nulls);
        }
        // An object written in place goes into the table too, so the slot holds an id either way.
        const int32_t id = record == Record::Reference ? Take<int32_t>() : TakeObject(record, depth + 1);
        slots.push_back({Slot::Holds::Reference, Kind::Class, id});
    }

    void TakeMembers(Object& object, int depth) {
        const std::vector<BareKind>& kinds = object.layout->kinds;
        while (object.slots.size() < kinds.size()) TakeSlots(object.slots, kinds[object.slots.size()], 1, depth);
    }

    void TakeArray(Record record, Object& array, int depth) {
        if (record == Record::Array) {
            constexpr uint8_t kJagged = 1;
            Require(Take<uint8_t>() <= kJagged && Take<int32_t>() == 1, "An array has an unexpected shape");
        }
        const size_t length = TakeCount();
        BareKind kind;
        if (record == Record::Array) kind = TakeDetails(Take<Declared>());
        if (record == Record::PrimitiveArray) kind = TakePrimitiveKind();
        while (array.slots.size() < length) TakeSlots(array.slots, kind, length - array.slots.size(), depth);
    }

    int32_t TakeObject(Record record, int depth) {
        Require(depth <= kMaxDepth, "The stream is nested too deeply");
        const auto id = Take<int32_t>();
        // Otherwise a second object with this id would add its slots to those of the first.
        Require(!objects.contains(id), "Two objects have one id");
        // The reference stays valid while nested objects are added, since an unordered_map does
        // not move its elements when it grows.
        Object& object = objects[id];
        switch (record) {
            case Record::String:
                object.text = TakeText();
                break;
            case Record::ClassWithId: {
                const auto first = objects.find(Take<int32_t>());
                // An object that gives its own id here is refused as well, since it has no layout
                // yet.
                Require(first != objects.end() && first->second.layout, "An object's class is not described");
                // Copied before the members are read: nested objects can make the table grow,
                // which invalidates `first`.
                object.layout = first->second.layout;
                TakeMembers(object, depth);
                break;
            }
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                object.layout = TakeLayout(record == Record::ClassWithMembersAndTypes);
                TakeMembers(object, depth);
                break;
            case Record::Array:
            case Record::PrimitiveArray:
            case Record::ObjectArray:
            case Record::StringArray:
                TakeArray(record, object, depth);
                break;
            default:
                throw Damaged("The stream holds an unexpected record");
        }
        return id;
    }

    std::string_view rest;
    Budget budget;
};

/// Follows the references of a table of objects to make a tree.
class Builder {
public:
    Builder(const std::unordered_map<int32_t, Object>& objects, size_t streamSize)
        : objects(objects), budget(streamSize) {}

    // An object referred to twice is built twice, so references could double the tree at each
    // level. The budget stops that, and the depth limit stops a loop.
    Value Build(const Slot& slot, int depth) {
        Require(depth <= kMaxDepth, "The graph is nested too deeply");
        budget.Spend(kNodeCost);
        if (slot.holds == Slot::Holds::Null) return {.IsNull = true};
        if (slot.holds == Slot::Holds::Primitive) return BuildPrimitive(slot);

        const Object& object = Follow(slot);
        if (object.text) {
            budget.Spend(object.text->size());
            return {.Type = {Kind::String}, .Scalar = std::string(*object.text)};
        }
        // AddListItems and AddPairs read the slots of their arrays directly, so an array met here
        // belongs to neither.
        Require(object.layout != nullptr, "An array stands outside a list");
        budget.Spend(object.layout->textSize);
        Value value{.Type = object.layout->type};
        if (value.Type.Kind == Kind::List) {
            AddListItems(object, value, depth);
        } else if (value.Type.Kind == Kind::Dictionary) {
            AddPairs(object, value, depth);
        } else {
            AddMembers(object, value, depth);
        }
        return value;
    }

private:
    static Value BuildPrimitive(const Slot& slot) {
        // The low 62 bits of a stored date are its ticks; the top two mark the kind of time and
        // are dropped.
        constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
        Value value{.Type = {slot.kind}, .Scalar = slot.bits};
        if (slot.kind == Kind::Boolean) value.Scalar = slot.bits != 0;
        if (slot.kind == Kind::Single) value.Scalar = double{std::bit_cast<float>(static_cast<int32_t>(slot.bits))};
        if (slot.kind == Kind::Double) value.Scalar = std::bit_cast<double>(slot.bits);
        if (slot.kind == Kind::DateTime) value.Scalar = slot.bits & kTicksMask;
        return value;
    }

    /// Null when the object has no such member.
    static Slot MemberOf(const Object& object, std::string_view name) {
        Require(object.layout != nullptr, "An object is of an unexpected kind");
        const std::vector<std::string>& names = object.layout->names;
        const auto found = std::ranges::find(names, name);
        // Slots and names run in parallel, as TakeMembers adds one slot for each member.
        return found == names.end() ? Slot{} : object.slots[found - names.begin()];
    }

    const Object& Follow(const Slot& slot) const {
        const auto found = objects.find(static_cast<int32_t>(slot.bits));
        Require(slot.holds == Slot::Holds::Reference && found != objects.end(), "A reference leads nowhere");
        return found->second;
    }

    void AddListItems(const Object& list, Value& value, int depth) {
        const std::vector<Slot>& items = Follow(MemberOf(list, "_items")).slots;
        const Slot size = MemberOf(list, "_size");
        // The array may be longer than the list: 4 items with a size of 3 give 3 values. A missing
        // size has the default kind, Class, and is refused.
        Require(size.kind == Kind::Int32 && size.bits >= 0 && size.bits <= std::ssize(items), "A list's size is wrong");
        for (int64_t index = 0; index < size.bits; ++index) value.Items.push_back(Build(items[index], depth + 1));
    }

    void AddPairs(const Object& dictionary, Value& value, int depth) {
        const Slot pairs = MemberOf(dictionary, "KeyValuePairs");
        if (pairs.holds == Slot::Holds::Null) return;
        for (const Slot& slot : Follow(pairs).slots) {
            const Object& pair = Follow(slot);
            Require(pair.slots.size() == 2, "A dictionary's entry is no pair");
            // Keys and values alternate in one flat list, so 3 entries make 6 items, which
            // FromValue reads two at a time.
            value.Items.push_back(Build(MemberOf(pair, "key"), depth + 1));
            value.Items.push_back(Build(MemberOf(pair, "value"), depth + 1));
        }
    }

    void AddMembers(const Object& object, Value& value, int depth) {
        Require(value.Type.Kind == Kind::Class, "A class bears the name of a simple type");
        // An enum is stored as a class with its number in `value__`. Without that member the
        // slot's kind is Class, and the object is built as a record.
        if (const Slot number = MemberOf(object, "value__"); number.kind == Kind::Int32) {
            value.Type.Kind = Kind::Enum;
            value.Scalar = number.bits;
            return;
        }
        value.Names = object.layout->names;
        for (const Slot& slot : object.slots) value.Items.push_back(Build(slot, depth + 1));
    }

    const std::unordered_map<int32_t, Object>& objects;
    Budget budget;
};

}  // namespace

Loaded<Value> Read(std::string_view bytes) {
    try {
        // The parser must live until the tree is built, as the builder refers to its table. Other
        // exceptions than Damaged, such as running out of memory, pass to the caller.
        Parser parser(bytes);
        const Slot root{Slot::Holds::Reference, Kind::Class, parser.Parse()};
        return {Builder(parser.objects, bytes.size()).Build(root, 0)};
    } catch (const Damaged& fault) {
        return {std::nullopt, fault.what()};
    }
}

}  // namespace Nimbra::Platform::Nrbf
