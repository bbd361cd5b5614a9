#include "backends/aws/dynamo_tables.h"

#include <future>
#include <stdexcept>

#include "backends/aws/wire.h"
#include "backends/http/curl_client.h"
#include "platform/cloud/document_json.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;

namespace {

/// The web service signs with a key of its own; the stand-ins on this machine take any.
constexpr char kAccessKeyId[] = "nimbra-local-web";
constexpr char kSecretKey[] = "nimbra-local-web";

/// Whether the key is the user's id, or starts with it and "_".
bool IsOf(const std::string& key, const std::string& userId) { return key == userId || key.starts_with(userId + "_"); }

}  // namespace

DynamoTables::DynamoTables(std::string endpoint, std::string region)
    : endpoint(std::move(endpoint)), region(std::move(region)), client(std::make_unique<Http::CurlClient>()) {
    const Json listed = Call("ListTables", Json::object());
    for (const Json& name : JsonMember(listed, "TableNames")) {
        const Json described = Call("DescribeTable", {{"TableName", name}});
        for (const Json& part : JsonMember(JsonMember(described, "Table"), "KeySchema")) {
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
    stored[keys.at(table)] = key;
    Call("PutItem", {{"TableName", table}, {"Item", Cloud::DocumentToJson(stored)}});
}

void DynamoTables::Delete(const std::string& table, const std::string& key) {
    Call("DeleteItem", Addressed(table, key));
}

void DynamoTables::DeleteAllOf(const std::string& userId) {
    for (const auto& [table, name] : keys) {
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
            isMore = JsonMember(found, "LastEvaluatedKey").is_object();
            if (isMore) scan["ExclusiveStartKey"] = JsonMember(found, "LastEvaluatedKey");
        }
    }
}

Json DynamoTables::Addressed(const std::string& table, const std::string& key) const {
    return {{"TableName", table}, {"Key", Cloud::DocumentToJson({{keys.at(table), key}})}};
}

Json DynamoTables::Call(const std::string& operation, const Json& body) {
    Platform::Http::Request request = JsonCall(endpoint, "1.0", "DynamoDB_20120810." + operation, body);
    request.Signing = Platform::Http::Signature{region, "dynamodb", kAccessKeyId, kSecretKey};
    std::promise<Platform::Http::Response> answer;
    client->Start(std::move(request), std::make_shared<Platform::Http::Transfer>(),
                  [&answer](Platform::Http::Response response) { answer.set_value(std::move(response)); });
    const Platform::Http::Response response = answer.get_future().get();
    if (const std::string failure = FailureOf(response); !failure.empty()) {
        throw std::runtime_error("The document store failed: " + failure);
    }
    std::optional<Json> reply = ParseJson(response.Body);
    if (!reply || !reply->is_object()) throw std::runtime_error(kUnreadableAnswer);
    return std::move(*reply);
}

}  // namespace Nimbra::Backends::Aws
