#pragma once

#include <set>
#include <string>
#include <vector>

namespace Nimbra::Backends::Local {

/// What the web service alone knows of a user. The game's own view is the "User" document.
struct Account {
    std::string id;
    std::string email;
    std::string passwordHash;
    /// Of the password from the latest reset mail, which works beside the old one until either is changed.
    std::string resetHash;
    /// Who vouches for an account that has no password.
    std::string publisherIdentity;
    std::string created;
    bool isGuest = false;
    bool isBanned = false;
    int acceptedTerms = 0;
    /// Hashes of the session ids, oldest first.
    std::vector<std::string> sessions;
    std::set<std::string> claimedRewards;
};

}  // namespace Nimbra::Backends::Local
