/*
 * Takes the HMAC-SHA256 of the user id in hex: equal ids and secrets give equal tokens.
 */
#include "platform/publisher_token.h"

#include "platform/codec.h"
#include "platform/settings.h"

namespace Nimbra::Platform {

std::string PublisherToken(const std::string& publisherUserId) {
    return Codec::ToHex(Codec::HmacSha256(Settings::Current().PublisherAppSecret, publisherUserId));
}

}  // namespace Nimbra::Platform
