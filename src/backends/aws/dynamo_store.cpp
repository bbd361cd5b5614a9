/*
 * Turns document reads and writes into calls of DynamoDB's JSON protocol and hands each answer to
 * the caller's callback. The public methods only build the operation's body; all of them end in
 * Call, which has the pool sign and send it and sorts the answer into a refusal, a conflict or a
 * JSON object. The readers then take the item out of that object, and report a missing item as a
 * success without a document.
 */
#include "backends/aws/dynamo_store.h"

#include "backends/aws/cognito_pool.h"
#include "backends/aws/wire.h"
#include "platform/cloud/document_json.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;
using namespace Platform::Cloud;

namespace {

Json Addressed(const DocumentKey& key) {
    return {{"TableName", key.Table}, {"Key", DocumentToJson({{key.Attribute, key.Text}})}};
}

std::optional<Document> DocumentIn(const Json& item) {
    return item.is_object() ? std::optional(DocumentFromJson(item)) : std::nullopt;
}

}  // namespace

void DynamoStore::Put(const Key& key, Document document, Done done) {
    // Set last, so that the key wins over a value the document already holds under that name.
    document[key.Attribute] = key.Text;
    Call("PutItem", {{"TableName", key.Table}, {"Item", DocumentToJson(document)}}, done);
}

void DynamoStore::PutIf(const Key& key, Document document, Document expected, Done done) {
    document[key.Attribute] = key.Text;
    Call("PutItem", PutItemIf(key.Table, document, expected), done);
}

void DynamoStore::Get(const Key& key, Callback<const Found&> done) {
    Json body = Addressed(key);
    body["ConsistentRead"] = true;
    Call("GetItem", body, [done](const Reply& reply) {
        done({{reply.Error}, DocumentIn(JsonMember(reply.Value, "Item"))});
    });
}

void DynamoStore::Query(const Key& key, Callback<const Found&> done) {
    // The placeholder keeps the attribute's name out of the expression, where DynamoDB would
    // refuse its reserved words.
    const Json body{{"TableName", key.Table},
                    {"KeyConditionExpression", "#name = :text"},
                    {"ExpressionAttributeNames", {{"#name", key.Attribute}}},
                    {"ExpressionAttributeValues", DocumentToJson({{":text", key.Text}})},
                    {"ConsistentRead", true},
                    {"Limit", 1}};
    Call("Query", body, [done](const Reply& reply) {
        const Json& items = JsonMember(reply.Value, "Items");
        // A failed call leaves no items either, so this one test catches both cases: the call's
        // own error goes on, and a success without an "Items" array counts as unreadable.
        if (!items.is_array()) return done({{reply.Ok() ? kUnreadableAnswer : reply.Error}});
        done({{}, items.empty() ? std::nullopt : DocumentIn(items.front())});
    });
}

void DynamoStore::Delete(const Key& key, Done done) { Call("DeleteItem", Addressed(key), done); }

void DynamoStore::Call(const std::string& operation, const Json& body, Callback<const Reply&> done) {
    const std::string endpoint = Endpoint(Settings::Current().DocumentsEndpoint, "dynamodb", region);
    pool->SendSigned(JsonCall(endpoint, "1.0", "DynamoDB_20120810." + operation, body), "dynamodb", region,
                     [done](const Http::Response& response) {
                         Reply reply;
                         reply.Error = FailureOf(response);
                         reply.Conflict = IsConditionFailure(response);
                         // A body that does not parse becomes a null value, which the next check
                         // turns into an error.
                         if (reply.Ok()) reply.Value = ParseJson(response.Body).value_or(Json());
                         if (reply.Ok() && !reply.Value.is_object()) reply.Error = kUnreadableAnswer;
                         done(reply);
                     });
}

}  // namespace Nimbra::Backends::Aws
