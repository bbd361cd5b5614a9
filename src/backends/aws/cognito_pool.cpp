/*
 * Exchanges an identity for temporary credentials and signs the stores' requests with them. A
 * request first passes through `WithCredentials`, which lets it go on at once or queues it behind
 * a single exchange. When that exchange ends, well or badly, the whole queue is woken with the
 * outcome, where an empty text means success. Callbacks hold a share of the pool, so it outlives
 * the calls under way.
 */
#include "backends/aws/cognito_pool.h"

#include "backends/aws/dynamo_store.h"
#include "backends/aws/s3_store.h"
#include "backends/aws/wire.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;

namespace {

/// The name under which a developer-authenticated identity presents its token.
constexpr char kTokenProvider[] = "cognito-identity.amazonaws.com";
/// Credentials are renewed this long before their end, so that none expires on its way.
constexpr TimeSpan kExpiryMargin = TimeSpan::FromMinutes(5);

bool RejectsCredentials(const Http::Response& response) {
    return response.Status == 403 ||
           (response.Status == 400 && response.Body.find("ExpiredToken") != std::string::npos);
}

}  // namespace

CognitoPool::CognitoPool(std::string region, Cloud::IdentityRefresh refresh)
    : IdentityPool(std::move(refresh)), region(std::move(region)) {}

// The pool has to be owned by a `shared_ptr` already, or `shared_from_this` throws.
std::shared_ptr<CognitoPool> CognitoPool::Self() { return std::static_pointer_cast<CognitoPool>(shared_from_this()); }

std::shared_ptr<Cloud::DocumentStore> CognitoPool::OpenDocuments(const std::string& storeRegion) {
    return std::make_shared<DynamoStore>(Self(), storeRegion);
}

std::shared_ptr<Cloud::ObjectStore> CognitoPool::OpenObjects(const std::string& storeRegion) {
    return std::make_shared<S3Store>(Self(), storeRegion);
}

void CognitoPool::SendSigned(Http::Request request, const std::string& service, const std::string& serviceRegion,
                             Http::Completion done) {
    // Everything is captured by value, since the request may wait past the end of this call. The
    // credentials are read when the waiter runs, so a renewed set is the one that signs.
    WithCredentials([=, self = Self(), request = std::move(request)](const std::string& failure) mutable {
        if (!failure.empty()) return done({.Error = failure});
        const Credentials& current = self->credentials;
        request.Signing = Http::Signature{serviceRegion, service, current.accessKeyId, current.secretKey};
        request.Headers.emplace_back("X-Amz-Security-Token", current.sessionToken);
        Http::Send(std::move(request), [self, done](const Http::Response& response) {
            // Dropping the credentials makes the next request fetch new ones. This one is not sent
            // again: its caller gets the rejection.
            if (RejectsCredentials(response)) self->credentials = {};
            done(response);
        });
    });
}

void CognitoPool::WithCredentials(Waiter waiter) {
    // Credentials that end at 12:00 serve until just before 11:55; from then on requests wait for
    // new ones.
    if (Clock::UtcNow() + kExpiryMargin < credentials.expiry) return waiter("");
    waiters.push_back(std::move(waiter));
    // The first waiter has started the exchange, and later ones join it.
    if (waiters.size() > 1) return;
    WithIdentity([self = Self()](const Cloud::Result<Cloud::IdentityState>& identity) {
        // Both outcomes have to end in `WakeWaiters`. If the queue stayed filled, later requests
        // would join it and no exchange would start.
        identity.Ok() ? self->RequestCredentials(identity.Value) : self->WakeWaiters(identity.Error);
    });
}

void CognitoPool::RequestCredentials(const Cloud::IdentityState& identity) {
    // The token is short-lived: the next exchange needs a new one.
    ForgetIdentity();
    const Json body{{"IdentityId", identity.IdentityId}, {"Logins", {{kTokenProvider, identity.Token}}}};
    const std::string endpoint = Endpoint(Settings::Current().IdentityEndpoint, "cognito-identity", region);
    Http::Send(
        JsonCall(endpoint, "1.1", "AWSCognitoIdentityService.GetCredentialsForIdentity", body),
        [self = Self()](const Http::Response& response) { self->WakeWaiters(self->AcceptCredentials(response)); });
}

std::string CognitoPool::AcceptCredentials(const Http::Response& response) {
    // Each check comes before the assignment, so a failed exchange leaves the held credentials as
    // they were.
    if (std::string failure = FailureOf(response); !failure.empty()) return failure;
    // A body that is not JSON becomes an empty value and fails the check below.
    const Json reply = ParseJson(response.Body).value_or(Json());
    const Json& granted = JsonMember(reply, "Credentials");
    const Json& expiry = JsonMember(granted, "Expiration");
    // The expiry has to be a number, because `get<double>` throws on a text.
    if (!expiry.is_number() || JsonString(granted, "AccessKeyId").empty()) return kUnreadableAnswer;
    credentials = {JsonString(granted, "AccessKeyId"), JsonString(granted, "SecretKey"),
                   JsonString(granted, "SessionToken"), DateTime::UnixEpoch().AddSeconds(expiry.get<double>())};
    return {};
}

void CognitoPool::WakeWaiters(const std::string& failure) {
    // The queue is emptied before the calls: a waiter may send another request, which then counts
    // as the first and can start its own exchange.
    for (const Waiter& waiter : std::exchange(waiters, {})) waiter(failure);
}

}  // namespace Nimbra::Backends::Aws
