#pragma once

#include <string>

namespace Nimbra::Control {

/// Holds when a character's hearts exceed the limit.
struct ComparisonTarget {
    std::string npcName;
    int limitHeart = 0;
    std::string ChangeRoute;
};

}  // namespace Nimbra::Control
