#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Nimbra::Platform::Cloud {

class Value;

/// One stored item: attribute names and their values.
using Document = std::map<std::string, Value>;

/// A typed attribute value. Reading it as another type gives nothing, or an empty collection.
class Value {
public:
    enum class Kind { Null, Bool, Number, String, List, Map, StringSet, NumberSet };

    Value() = default;
    Value(bool truth) : kind(Kind::Bool), truth(truth) {}
    Value(int number) : Value(int64_t{number}) {}
    Value(int64_t number);
    Value(float number);
    Value(double number);
    Value(std::string text) : kind(Kind::String), text(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    /// A number from its decimal text.
    static Value Number(std::string digits);
    static Value List(std::vector<Value> items);
    /// A list of texts or numbers.
    template <typename Range>
    static Value ListOf(const Range& items) {
        return List(std::vector<Value>(items.begin(), items.end()));
    }
    static Value Map(const Document& members);
    /// The stores cannot hold an empty set, so these give Null for one.
    static Value StringSet(const std::set<std::string>& items);
    static Value NumberSet(const std::set<int64_t>& items);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }

    std::optional<bool> AsBool() const;
    /// A text, or a number's digits.
    std::optional<std::string> AsString() const;
    /// A number, or a text that holds one.
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
    /// The items of a list or a set.
    const std::vector<Value>& Items() const;
    /// Those items that are texts, or whole numbers.
    std::vector<std::string> AsStrings() const;
    std::vector<int> AsInts() const;
    Document AsMap() const;

    bool operator==(const Value&) const = default;

private:
    Kind kind = Kind::Null;
    bool truth = false;
    std::string text;
    std::vector<Value> items;
    /// For a map, the name of each item.
    std::vector<std::string> names;
};

/// The value as the journeys write it: 5, "text", true, [1,2], the set {a,b}, a map {Name: "Ara"}, null.
std::string Describe(const Value& value);
/// For a test's message.
void PrintTo(const Value& value, std::ostream* out);

/// The attribute of that name; Null when it is missing.
const Value& Attribute(const Document& document, const std::string& name);

}  // namespace Nimbra::Platform::Cloud
