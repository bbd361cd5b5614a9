/*
 * Builds the requests and reads the answers that the DynamoDB and S3 code share. JSON calls and
 * listing paths are made here without being sent; CallAndWait is the one function that sends, for
 * callers that block. FailureOf turns an answer into a text that is empty on success, so callers
 * test that text rather than the status. Conditional writes span two functions: one writes the
 * condition, the other recognises its refusal.
 */
#include "backends/aws/wire.h"

#include <fmt/format.h>

#include <future>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/cloud/document_json.h"
#include "platform/codec.h"
#include "platform/text.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;

// Callers append a path that starts with "/", so a configured address that ends in one would give
// two in a row.
std::string Endpoint(const std::string& configured, const std::string& service, const std::string& region) {
    return configured.empty() ? fmt::format("https://{}.{}.amazonaws.com", service, region) : configured;
}

Http::Request JsonCall(const std::string& endpoint, const char* version, const std::string& target, const Json& body) {
    return {endpoint + "/",
            "POST",
            {{"Content-Type", fmt::format("application/x-amz-json-{}", version)}, {"X-Amz-Target", target}},
            JsonText(body)};
}

std::string FailureOf(const Http::Response& response) {
    // A signed request is never sent on, so a redirection is a failure too.
    if (response.Status / 100 == 2) return {};
    // The service's own words come first, then the transport's error, then the bare status. JSON
    // is tried before XML, the form in which S3 explains a failure.
    std::string message;
    if (const std::optional<Json> json = ParseJson(response.Body)) {
        // The field's name comes in either spelling; joining the two takes whichever is there.
        message = JsonString(*json, "message") + JsonString(*json, "Message");
    } else if (pugi::xml_document xml; xml.load_buffer(response.Body.data(), response.Body.size())) {
        message = xml.child("Error").child_value("Message");
    }
    if (!message.empty()) return message;
    return response.Error.empty() ? fmt::format("The cloud answered {}", response.Status) : response.Error;
}

bool IsConditionFailure(const Http::Response& response) {
    if (response.Status / 100 == 2) return false;
    // The store names the kind of a failure in "__type", after the service's name and a "#".
    const std::string kind = JsonString(ParseJson(response.Body).value_or(Json()), "__type");
    return kind.ends_with("#ConditionalCheckFailedException");
}

Json PutItemIf(const std::string& table, const Cloud::Document& item, const Cloud::Document& expected) {
    // The count of conditions numbers the placeholders, so each pass must add exactly one. Say the
    // first attribute is Rev with 3 and the second Tags with a list of two: the condition is "#a0
    // = :v0 AND (attribute_type(#a1, :t1) AND size(#a1) = :n1)", where ":t1" is "L" and ":n1" is
    // 2.
    std::vector<std::string> conditions;
    Json names = Json::object();
    Cloud::Document values;
    for (const auto& [name, value] : expected) {
        const std::string index = std::to_string(conditions.size());
        names["#a" + index] = name;
        const Cloud::Value::Kind kind = value.GetKind();
        if (kind == Cloud::Value::Kind::List || kind == Cloud::Value::Kind::Map) {
            // The store compares no list or map with another: one of the same type and length stands for it.
            values[":t" + index] = kind == Cloud::Value::Kind::List ? "L" : "M";
            // The sum is the right length as long as the accessor of the other kind gives an empty
            // collection.
            values[":n" + index] = static_cast<int64_t>(value.Items().size() + value.AsMap().size());
            conditions.push_back(fmt::format("(attribute_type(#a{0}, :t{0}) AND size(#a{0}) = :n{0})", index));
            continue;
        }
        values[":v" + index] = value;
        // A document that lacks the attribute holds no value, not even NULL.
        conditions.push_back(value.IsNull() ? fmt::format("(attribute_not_exists(#a{0}) OR #a{0} = :v{0})", index)
                                            : fmt::format("#a{0} = :v{0}", index));
    }
    Json body{{"TableName", table}, {"Item", Cloud::DocumentToJson(item)}};
    // DynamoDB refuses names or values without an expression that uses them, so an empty
    // `expected` makes a plain, unconditional write.
    if (!conditions.empty()) {
        body["ConditionExpression"] = Text::Join(" AND ", conditions);
        body["ExpressionAttributeNames"] = names;
        body["ExpressionAttributeValues"] = Cloud::DocumentToJson(values);
    }
    return body;
}

Http::Response CallAndWait(Http::Backend& client, Http::Request request, const std::string& region,
                           const std::string& service, const std::string& what) {
    request.Signing = Http::Signature{region, service, kLocalWebKeyId, kLocalWebSecretKey};
    // The callback refers to this local promise, so the function must not leave before the answer
    // is set. The wait below sees to that, with no time limit of its own.
    std::promise<Http::Response> answer;
    client.Start(std::move(request), std::make_shared<Http::Transfer>(),
                 [&answer](Http::Response response) { answer.set_value(std::move(response)); });
    Http::Response response = answer.get_future().get();
    if (const std::string failure = FailureOf(response); !failure.empty()) {
        if (IsConditionFailure(response)) throw ConditionFailed(what + " failed: " + failure);
        throw std::runtime_error(what + " failed: " + failure);
    }
    return response;
}

std::string ListingPath(const std::string& prefix, const std::string& token) {
    // With the token "t1" and the prefix "u1" the path is
    // "/?continuation-token=t1&list-type=2&prefix=u1"; the token goes first to keep the names
    // sorted.
    const std::string after = token.empty() ? "" : "continuation-token=" + Codec::UrlEscape(token) + "&";
    return "/?" + after + "list-type=2&prefix=" + Codec::UrlEscape(prefix);
}

std::optional<ListingPage> ReadListingPage(const std::string& answer) {
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size())) return std::nullopt;
    const pugi::xml_node root = document.child("ListBucketResult");
    if (!root) return std::nullopt;
    ListingPage page;
    // A listing without entries is a valid, empty page. An entry without a readable size counts as
    // 0 bytes.
    for (const pugi::xml_node entry : root.children("Contents"))
        page.Entries.push_back({entry.child_value("Key"), entry.child("Size").text().as_llong()});
    // A page holds a thousand keys at the most; the rest follow on further pages.
    if (root.child("IsTruncated").text().as_bool()) page.Next = root.child_value("NextContinuationToken");
    return page;
}

}  // namespace Nimbra::Backends::Aws
