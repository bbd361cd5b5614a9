#include "backends/aws/wire.h"

#include <fmt/format.h>

#include <future>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/codec.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;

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
    std::string message;
    if (const std::optional<Json> json = ParseJson(response.Body)) {
        message = JsonString(*json, "message") + JsonString(*json, "Message");
    } else if (pugi::xml_document xml; xml.load_buffer(response.Body.data(), response.Body.size())) {
        message = xml.child("Error").child_value("Message");
    }
    if (!message.empty()) return message;
    return response.Error.empty() ? fmt::format("The cloud answered {}", response.Status) : response.Error;
}

Http::Response CallAndWait(Http::Backend& client, Http::Request request, const std::string& region,
                           const std::string& service, const std::string& what) {
    request.Signing = Http::Signature{region, service, kLocalWebKeyId, kLocalWebSecretKey};
    std::promise<Http::Response> answer;
    client.Start(std::move(request), std::make_shared<Http::Transfer>(),
                 [&answer](Http::Response response) { answer.set_value(std::move(response)); });
    Http::Response response = answer.get_future().get();
    if (const std::string failure = FailureOf(response); !failure.empty()) {
        throw std::runtime_error(what + " failed: " + failure);
    }
    return response;
}

std::string ListingPath(const std::string& prefix, const std::string& token) {
    const std::string after = token.empty() ? "" : "continuation-token=" + Codec::UrlEscape(token) + "&";
    return "/?" + after + "list-type=2&prefix=" + Codec::UrlEscape(prefix);
}

std::optional<ListingPage> ReadListingPage(const std::string& answer) {
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size())) return std::nullopt;
    const pugi::xml_node root = document.child("ListBucketResult");
    if (!root) return std::nullopt;
    ListingPage page;
    for (const pugi::xml_node entry : root.children("Contents"))
        page.Entries.push_back({entry.child_value("Key"), entry.child("Size").text().as_llong()});
    // A page holds a thousand keys at the most; the rest follow on further pages.
    if (root.child("IsTruncated").text().as_bool()) page.Next = root.child_value("NextContinuationToken");
    return page;
}

}  // namespace Nimbra::Backends::Aws
