#pragma once

#include <optional>
#include <string>

#include "platform/engine/routine.h"
#include "platform/http.h"
#include "platform/json.h"

namespace Nimbra::Network {

using Form = Platform::Http::Fields;

/// One request, made but not yet sent. A routine keeps it as a local and awaits `Send()`.
class WebRequest {
public:
    /// With a form it is a POST, without one a GET.
    WebRequest(std::string url, std::optional<Form> form) : Url(std::move(url)), form(std::move(form)) {}

    /// Ends when the transfer has. May be awaited again to repeat the request.
    Platform::Routine Send();

    /// No connection, a broken transfer, or a status of 400 or more.
    bool Failed() const { return !Response.Ok(); }
    /// The parsed body; null when the request failed or the body is no JSON.
    Platform::Json Json() const;

    std::string Url;
    Platform::Http::Response Response;

private:
    std::optional<Form> form;
};

}  // namespace Nimbra::Network
