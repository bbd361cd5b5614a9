#include "backends/aws/wire.h"

#include <fmt/format.h>

#include <pugixml.hpp>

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

}  // namespace Nimbra::Backends::Aws
