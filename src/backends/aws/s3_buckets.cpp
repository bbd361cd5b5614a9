/*
 * Lists and deletes objects over S3's HTTP interface, blocking until each answer is in. Both
 * operations hand Call the part of the address after the bucket; it adds the rest, hashes the body
 * and returns the answer's body, or throws.
 */
#include "backends/aws/s3_buckets.h"

#include <stdexcept>

#include "backends/aws/listing_guard.h"
#include "backends/aws/wire.h"
#include "backends/http/curl_client.h"
#include "platform/codec.h"
#include "platform/files.h"

namespace Nimbra::Backends::Aws {

using namespace Platform;

S3Buckets::S3Buckets(std::string endpoint, std::string region)
    : endpoint(std::move(endpoint)), region(std::move(region)), client(std::make_unique<Http::CurlClient>()) {}

S3Buckets::~S3Buckets() = default;

std::vector<Cloud::ObjectEntry> S3Buckets::List(const std::string& bucket, const std::string& prefix) {
    std::vector<Cloud::ObjectEntry> entries;
    ListingGuard guard;
    std::string token;
    // The first page has an empty token, so the body runs before the test. A throw on a later page
    // drops the entries gathered so far.
    do {
        const std::optional<ListingPage> page = ReadListingPage(Call(bucket, {ListingPath(prefix, token)}));
        if (!page) throw std::runtime_error(kUnreadableAnswer);
        if (const std::optional<std::string> failure = guard.Take(*page, entries)) throw std::runtime_error(*failure);
        token = page->Next;
    } while (!token.empty());
    return entries;
}

void S3Buckets::Delete(const std::string& bucket, const std::string& key) {
    // Call checks only the bucket's name, so the key is checked here.
    if (!Files::IsPlainRelativePath(key)) throw std::runtime_error("The object's key is not valid");
    Call(bucket, {.Url = "/" + Codec::UrlEscapePath(key), .Method = "DELETE"});
}

std::string S3Buckets::Call(const std::string& bucket, Platform::Http::Request request) {
    if (!Files::IsPlainPathPart(bucket)) throw std::runtime_error("The bucket's name is not valid");
    request.Url = Endpoint(endpoint, "s3", region) + "/" + Codec::UrlEscape(bucket) + request.Url;
    // S3 expects this hash on a signed request, so the body must be final by now; both requests
    // made here hash an empty one.
    request.Headers.emplace_back("X-Amz-Content-Sha256", Codec::ToHex(Codec::Sha256(request.Body)));
    return CallAndWait(*client, std::move(request), region, "s3", "The object store").Body;
}

}  // namespace Nimbra::Backends::Aws
