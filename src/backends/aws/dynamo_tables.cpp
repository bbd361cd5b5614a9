/*
 * Runs DynamoDB calls one at a time and blocks on each, throwing where the answer is a failure.
 * The constructor asks the endpoint for its tables and fills `keys`, which the other methods read
 * to learn under which attribute a table stores its key. That map does not change afterwards, so a
 * table created later stays unknown to the object. Work on single items builds a body and passes
 * it to Call; clearing a user's documents scans the known tables page by page and deletes item by
 * item.
 */
#include "backends/aws/dynamo_tables.h"

#include <stdexcept>

#include "backends/aws/wire.h"
#include "backends/http/curl_client.h"
#include "platform/cloud/document_json.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;

namespace {

/// Whether the key is the user's id, or starts with it and "_".
bool IsOf(const std::string& key, const std::string& userId) { return key == userId || key.starts_with(userId + "_"); }

}  // namespace

DynamoTables::DynamoTables(std::string endpoint, std::string region)
    : endpoint(std::move(endpoint)), region(std::move(region)), client(std::make_unique<Http::CurlClient>()) {
    // Call needs `client`, which the initializers above have made by now. A throw from here on
    // leaves no object behind.
    const Json listed = Call("ListTables", Json::object());
    for (const Json& name : JsonMember(listed, "TableNames")) {
        const Json described = Call("DescribeTable", {{"TableName", name}});
        for (const Json& part : JsonMember(JsonMember(described, "Table"), "KeySchema")) {
            // Only the partition key counts; a sort key has the type "RANGE" and is passed over.
            if (JsonString(part, "KeyType") == "HASH")
                keys[name.get<std::string>()] = JsonString(part, "AttributeName");
        }
    }
}

DynamoTables::~DynamoTables() = default;

std::optional<DynamoTables::Document> DynamoTables::Get(const std::string& table, const std::string& key) {
    Json body = Addressed(table, key);
    body["ConsistentRead"] = true;
    const Json found = Call("GetItem", body);
    const Json& item = JsonMember(found, "Item");
    return item.is_object() ? std::optional(Cloud::DocumentFromJson(item)) : std::nullopt;
}

void DynamoTables::Put(const std::string& table, const std::string& key, const Document& document) {
    Document stored = document;
    // `at` throws std::out_of_range for a table that is not in `keys`, so ask Holds first.
    stored[keys.at(table)] = key;
    Call("PutItem", {{"TableName", table}, {"Item", Cloud::DocumentToJson(stored)}});
}

void DynamoTables::PutIf(const std::string& table, const std::string& key, const Document& document,
                         const Document& expected) {
    Document stored = document;
    stored[keys.at(table)] = key;
    try {
        Call("PutItem", PutItemIf(table, stored, expected));
    } catch (const ConditionFailed& failure) {
        // Recast as the database interface's own type; other failures pass through as they are.
        throw Local::DocumentDatabase::Conflict(failure.what());
    }
}

void DynamoTables::Delete(const std::string& table, const std::string& key) {
    Call("DeleteItem", Addressed(table, key));
}

void DynamoTables::DeleteAllOf(const std::string& userId) {
    for (const auto& [table, name] : keys) {
        // The filter is wider than IsOf: for the id "ab" it lets through "ab", "ab_1" and "abc",
        // and the check below drops "abc", which is another user's.
        Json scan{{"TableName", table},
                  {"FilterExpression", "begins_with(#key, :id)"},
                  {"ExpressionAttributeNames", {{"#key", name}}},
                  {"ExpressionAttributeValues", Cloud::DocumentToJson({{":id", userId}})},
                  {"ConsistentRead", true}};
        for (bool isMore = true; isMore;) {
            const Json found = Call("Scan", scan);
            for (const Json& item : JsonMember(found, "Items")) {
                const std::string key = Cloud::Attribute(Cloud::DocumentFromJson(item), name).AsString().value_or("");
                if (IsOf(key, userId)) Delete(table, key);
            }
            // DynamoDB filters a page after reading it, so a page without items may still have
            // others after it. Only a missing LastEvaluatedKey ends the scan.
            isMore = JsonMember(found, "LastEvaluatedKey").is_object();
            if (isMore) scan["ExclusiveStartKey"] = JsonMember(found, "LastEvaluatedKey");
        }
    }
}

Json DynamoTables::Addressed(const std::string& table, const std::string& key) const {
    return {{"TableName", table}, {"Key", Cloud::DocumentToJson({{keys.at(table), key}})}};
}

Json DynamoTables::Call(const std::string& operation, const Json& body) {
    const Platform::Http::Response response =
        CallAndWait(*client, JsonCall(endpoint, "1.0", "DynamoDB_20120810." + operation, body), region, "dynamodb",
                    "The document store");
    std::optional<Json> reply = ParseJson(response.Body);
    if (!reply || !reply->is_object()) throw std::runtime_error(kUnreadableAnswer);
    return std::move(*reply);
}

}  // namespace Nimbra::Backends::Aws
