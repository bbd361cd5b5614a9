#pragma once

#include <optional>
#include <string>
#include <vector>

#include "web_service/client/web_request.h"

namespace Nimbra::Network {

/// Makes the game's form posts and plain downloads.
class WebRequestManager {
public:
    static WebRequest GetWebPost(std::string url, Form form);
    static WebRequest GetWebGet(std::string url);
    /// A form from name, value, name, value... A pair with a missing half is left out.
    static Form SetWWWForm(const std::vector<std::optional<std::string>>& namesAndValues);
};

}  // namespace Nimbra::Network
