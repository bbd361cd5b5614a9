#pragma once

#include <string>

#include "platform/http.h"
#include "platform/json.h"

/// What the three services' protocols have in common.
namespace Nimbra::Backends::Aws {

/// The address set in the settings, or else the provider's own for the service and region.
std::string Endpoint(const std::string& configured, const std::string& service, const std::string& region);

/// A call in the JSON protocol of that version.
Platform::Http::Request JsonCall(const std::string& endpoint, const char* version, const std::string& target,
                                 const Platform::Json& body);

/// Why a request failed, in the service's own words where it gave any; empty for a success.
std::string FailureOf(const Platform::Http::Response& response);

inline constexpr char kUnreadableAnswer[] = "The cloud's answer cannot be read";

}  // namespace Nimbra::Backends::Aws
