#pragma once

#include <string_view>

namespace Nimbra::Utility {

/// Natural order: runs of digits compare by their value. An instance is a "less" for std::sort.
class StringAsNumericComparer {
public:
    /// Negative, zero or positive.
    static int Compare(std::string_view x, std::string_view y);
    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

}  // namespace Nimbra::Utility
