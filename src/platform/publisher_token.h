#pragma once

#include <string>

namespace Nimbra::Platform {

/// The token with which the local stand-in for the publisher's login kit vouches for a user to the local web service.
/// It is keyed by the publisher's application secret of the settings.
std::string PublisherToken(const std::string& publisherUserId);

}  // namespace Nimbra::Platform
