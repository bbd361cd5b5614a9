#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::Config::Constants {

/// A fixed list of codes or names. It passes for a vector of texts.
class TextList : public std::vector<std::string> {
public:
    TextList() = default;
    TextList(std::initializer_list<const char*> texts) : std::vector<std::string>(texts.begin(), texts.end()) {}

    bool Contains(std::string_view text) const { return IndexOf(text) >= 0; }

    /// The place of the first equal entry, or -1.
    int IndexOf(std::string_view text) const {
        const auto found = std::find(begin(), end(), text);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
};

using NumberMap = std::map<std::string, int>;
using TextMap = std::map<std::string, std::string>;

inline TextMap Inverted(const TextMap& map) {
    TextMap inverted;
    for (const auto& [key, value] : map) inverted.emplace(value, key);
    return inverted;
}

}  // namespace Nimbra::Config::Constants

namespace Nimbra {
namespace Constants = Config::Constants;
}
