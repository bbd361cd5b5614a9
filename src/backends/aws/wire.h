#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cloud/object_store.h"
#include "platform/cloud/value.h"
#include "platform/http.h"
#include "platform/json.h"

/// What the three services' protocols have in common.
namespace Nimbra::Backends::Aws {

/// The local web service signs with a key of its own; the stand-ins on this machine take any.
inline constexpr char kLocalWebKeyId[] = "nimbra-local-web";
inline constexpr char kLocalWebSecretKey[] = "nimbra-local-web";

/// A conditional write whose condition did not hold, and which wrote nothing.
struct ConditionFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Signs the request with the local web service's key for `service`, sends it and waits for the answer. Throws
/// std::runtime_error, which starts with `what` failed, when there is none or it is a refusal; ConditionFailed when
/// the refusal is a condition that did not hold.
Platform::Http::Response CallAndWait(Platform::Http::Backend& client, Platform::Http::Request request,
                                     const std::string& region, const std::string& service, const std::string& what);

/// The address set in the settings, or else the provider's own for the service and region.
std::string Endpoint(const std::string& configured, const std::string& service, const std::string& region);

/// A call in the JSON protocol of that version.
Platform::Http::Request JsonCall(const std::string& endpoint, const char* version, const std::string& target,
                                 const Platform::Json& body);

/// Why a request failed, in the service's own words where it gave any; empty for a success.
std::string FailureOf(const Platform::Http::Response& response);
/// Whether the document store refused a write because its condition did not hold.
bool IsConditionFailure(const Platform::Http::Response& response);

/// The body of a PutItem of `item` into `table` that is written only where each attribute of `expected` still holds
/// that value in the stored item, a null value meaning that the attribute is absent.
Platform::Json PutItemIf(const std::string& table, const Platform::Cloud::Document& item,
                         const Platform::Cloud::Document& expected);

/// One page of an object store's listing.
struct ListingPage {
    std::vector<Platform::Cloud::ObjectEntry> Entries;
    /// Names the next page; empty on the last.
    std::string Next;
};

/// What follows the bucket in the address of the listing's page that `token` names, or of its first page. The query
/// is in the canonical form that the signer takes as it stands: sorted, escaped, each name with its "=".
std::string ListingPath(const std::string& prefix, const std::string& token);
/// Nothing when the answer is no listing.
std::optional<ListingPage> ReadListingPage(const std::string& answer);

inline constexpr char kUnreadableAnswer[] = "The cloud's answer cannot be read";

}  // namespace Nimbra::Backends::Aws
