#pragma once

#include <string>

namespace Nimbra::Control {

/// Another story title, shown on `CurrentRoute` to a player who has cleared `OriginRoute`.
struct RouteCheckStoryItem {
    std::string OriginRoute;
    std::string CurrentRoute;
    std::string StroyTitle;
};

}  // namespace Nimbra::Control
