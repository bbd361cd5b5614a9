/*
 * Converts documents to and from JSON in which each value is an object whose member name gives the
 * type. Both directions recurse: a map goes back through the document functions, a list through
 * the value functions. Writing goes by the value's kind, while reading checks the shape of what it
 * gets.
 */
#include "platform/cloud/document_json.h"

namespace Nimbra::Platform::Cloud {
namespace {

using Kind = Value::Kind;

Json Tagged(const char* type, Json content) {
    Json tagged;
    tagged[type] = std::move(content);
    return tagged;
}

Json ValueToJson(const Value& value) {
    // List items are tagged again but set members are bare texts, so the number 1 becomes {"L":
    // [{"N": "1"}]} in a list and {"NS": ["1"]} in a number set.
    Json items = Json::array();
    for (const Value& item : value.Items()) {
        items.push_back(value.GetKind() == Kind::List ? ValueToJson(item) : Json(*item.AsString()));
    }
    switch (value.GetKind()) {
        case Kind::Bool:
            return Tagged("BOOL", *value.AsBool());
        case Kind::Number:
            return Tagged("N", *value.AsString());
        case Kind::String:
            return Tagged("S", *value.AsString());
        case Kind::List:
            return Tagged("L", std::move(items));
        case Kind::Map:
            return Tagged("M", DocumentToJson(value.AsMap()));
        case Kind::StringSet:
            return Tagged("SS", std::move(items));
        case Kind::NumberSet:
            return Tagged("NS", std::move(items));
        case Kind::Null:
            break;
    }
    return Tagged("NULL", true);
}

Value SetFromJson(const Json& items, bool holdsNumbers) {
    std::set<std::string> texts;
    std::set<int64_t> numbers;
    for (const Json& item : items) {
        if (!item.is_string()) continue;
        texts.insert(item.get<std::string>());
        if (const auto number = Value(item.get<std::string>()).AsLong()) numbers.insert(*number);
    }
    return holdsNumbers ? Value::NumberSet(numbers) : Value::StringSet(texts);
}

Value ValueFromJson(const Json& json) {
    // The lines below take the first member, so there must be one.
    if (!json.is_object() || json.empty()) return {};
    const std::string& type = json.begin().key();
    const Json& content = json.front();
    if (type == "BOOL" && content.is_boolean()) return content.get<bool>();
    if (type == "S" && content.is_string()) return content.get<std::string>();
    if (type == "N" && content.is_string()) return Value::Number(content.get<std::string>());
    if (type == "M") return Value::Map(DocumentFromJson(content));
    if (type == "SS" || type == "NS") return SetFromJson(content, type == "NS");
    // Besides unknown types, "NULL" ends here, and so does a known scalar type with the wrong
    // content: {"N": 5} reads as Null because the number must come as text.
    if (type != "L") return {};
    std::vector<Value> items;
    for (const Json& item : content) items.push_back(ValueFromJson(item));
    return Value::List(std::move(items));
}

}  // namespace

Json DocumentToJson(const Document& document) {
    // Starts as an object so that an empty document is written as {} and not as null.
    Json json = Json::object();
    for (const auto& [name, value] : document) json[name] = ValueToJson(value);
    return json;
}

Document DocumentFromJson(const Json& json) {
    Document document;
    // A map whose content is no object therefore reads as an empty map, not as Null.
    if (!json.is_object()) return document;
    for (const auto& member : json.items()) document[member.key()] = ValueFromJson(member.value());
    return document;
}

}  // namespace Nimbra::Platform::Cloud
