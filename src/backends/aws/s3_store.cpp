/*
 * Puts, gets, lists and deletes S3 objects through signed requests, and answers by callback. Every
 * request passes through Send, which checks the names, completes the address and lets the pool
 * sign. Listing and deleting may take several requests: the callback of one answer starts the
 * next, and `done` gets its result after the last answer or the first failure. Those callbacks
 * hold the store by shared_from_this, so a shared pointer must own it.
 */
#include "backends/aws/s3_store.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "backends/aws/cognito_pool.h"
#include "backends/aws/listing_guard.h"
#include "backends/aws/wire.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/inbox.h"
#include "platform/settings.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;
using namespace Platform::Cloud;

namespace {

/// The root element of a successful answer, if it has that name.
pugi::xml_node RootOf(const ObjectStore::Bytes& answer, const char* name, pugi::xml_document& document) {
    // The node points into `document`, so the caller must keep that for as long as it uses the
    // node.
    const bool isRead = answer.Ok() && document.load_buffer(answer.Value.data(), answer.Value.size());
    return isRead ? document.child(name) : pugi::xml_node();
}

constexpr size_t kMostKeysAtOnce = 1000;
/// A save archive is a zip of six small files.
constexpr int64_t kLargestObject = int64_t{64} << 20;

// For an answer that gave no usable content: keeps the request's own failure, and calls only a
// success unreadable.
Status Unanswered(const Status& answer) { return answer.Ok() ? Status{kUnreadableAnswer} : answer; }

std::string DeletionBody(const std::vector<std::string>& keys) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Delete");
    // pugixml escapes the text when it saves, so a key with "&" arrives whole.
    for (const std::string& key : keys) root.append_child("Object").append_child("Key").text() = key.c_str();
    std::ostringstream body;
    document.save(body, "", pugi::format_raw);
    return body.str();
}

}  // namespace

void S3Store::Put(const std::string& bucket, const std::string& key, std::string bytes, Done done) {
    const Http::Fields headers{{"Content-Type", "application/octet-stream"}, {"X-Amz-Acl", "private"}};
    Send(bucket, {key}, {"/" + Codec::UrlEscapePath(key), "PUT", headers, std::move(bytes)}, done);
}

void S3Store::Get(const std::string& bucket, const std::string& key, Callback<const Bytes&> done) {
    Send(bucket, {key}, {.Url = "/" + Codec::UrlEscapePath(key), .MaxBytes = kLargestObject}, done);
}

void S3Store::List(const std::string& bucket, const std::string& prefix, Callback<const Listing&> done) {
    ListFrom(bucket, prefix, "", std::make_shared<Listing>(), std::make_shared<ListingGuard>(), done);
}

void S3Store::ListFrom(const std::string& bucket, const std::string& prefix, const std::string& token,
                       std::shared_ptr<Listing> listing, std::shared_ptr<ListingGuard> guard,
                       Callback<const Listing&> done) {
    // The callback may run after this call has returned, so it copies the strings rather than keep
    // the references. The listing and the guard are shared instead, so that each page adds to the
    // same ones.
    Send(bucket, {}, {ListingPath(prefix, token)}, [=, self = shared_from_this()](const Bytes& answer) {
        const std::optional<ListingPage> page = answer.Ok() ? ReadListingPage(answer.Value) : std::nullopt;
        if (!page) return done({Unanswered(answer)});
        if (const std::optional<std::string> failure = guard->Take(*page, listing->Value)) return done({{*failure}});
        if (page->Next.empty()) return done(*listing);
        self->ListFrom(bucket, prefix, page->Next, listing, guard, done);
    });
}

void S3Store::Delete(const std::string& bucket, std::vector<std::string> keys, Done done) {
    if (keys.empty()) return Inbox::Post([done] { done({}); });
    // One request deletes a thousand objects at the most; the rest wait for its answer.
    std::vector<std::string> later;
    // Takes the rest before the cut below, which would lose it. With 2,500 keys, `later` gets
    // 1,500 and this request 1,000; the next rounds delete 1,000 and 500.
    if (keys.size() > kMostKeysAtOnce) later.assign(keys.begin() + kMostKeysAtOnce, keys.end());
    keys.resize(std::min(keys.size(), kMostKeysAtOnce));
    const std::string body = DeletionBody(keys);
    // The digest must be of the very bytes sent, so the body is built once and not changed after.
    const Http::Fields headers{{"Content-Type", "application/xml"}, {"Content-MD5", Codec::ToBase64(Codec::Md5(body))}};
    // The signer takes the query as it stands, in canonical form.
    Send(bucket, keys, {"/?delete=", "POST", headers, body}, [=, self = shared_from_this()](const Bytes& answer) {
        pugi::xml_document document;
        const pugi::xml_node root = RootOf(answer, "DeleteResult", document);
        if (!root) return done(Unanswered(answer));
        // The request as a whole succeeds even when single objects are refused.
        if (const pugi::xml_node refused = root.child("Error"))
            return done({std::string("Cannot delete an object: ") + refused.child_value("Message")});
        if (later.empty()) return done({});
        // Reached only when this batch reported no refusal. After a failure the later keys are not
        // sent, though earlier deletions stand.
        self->Delete(bucket, later, done);
    });
}

void S3Store::Send(const std::string& bucket, const std::vector<std::string>& keys, Http::Request request,
                   Callback<const Bytes&> done) {
    if (!Files::IsPlainPathPart(bucket) || !std::ranges::all_of(keys, Files::IsPlainRelativePath)) {
        // Nothing is sent for a bad name; the failure goes through the inbox, as the answer to an
        // empty deletion does.
        return Inbox::Post([done] { done({{"The object's name is not valid"}}); });
    }
    request.Url =
        Endpoint(Settings::Current().ObjectsEndpoint, "s3", region) + "/" + Codec::UrlEscape(bucket) + request.Url;
    request.Headers.emplace_back("X-Amz-Content-Sha256", Codec::ToHex(Codec::Sha256(request.Body)));
    pool->SendSigned(std::move(request), "s3", region, [done](const Http::Response& response) {
        const std::string failure = FailureOf(response);
        // A refusal's body stays out of the value, so that it is not taken for an object's
        // content.
        done({{failure}, failure.empty() ? response.Body : ""});
    });
}

}  // namespace Nimbra::Backends::Aws
