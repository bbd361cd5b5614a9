#pragma once

#include <string>

namespace Nimbra::SDK::Tellwick {

/// Who has signed in to the publisher's login kit.
struct UserInfo {
    std::string userID;
    std::string token;
    std::string openID;
    std::string userMail;
    std::string nickName;
    std::string name;
    std::string loginName;
    /// The kind of login; a "4" in it marks a guest.
    std::string LOID;
    std::string redirectURL;
    /// From the kit's start; every later identity keeps it.
    std::string deviceID;
};

}  // namespace Nimbra::SDK::Tellwick
