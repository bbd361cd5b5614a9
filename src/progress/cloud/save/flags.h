#pragma once

#include <string>
#include <string_view>

/// Flag strings: one digit a position.
namespace Nimbra::Cloud::Save::Flags {

/// '0' for a position outside the string.
inline char At(std::string_view flags, int position) {
    return position >= 0 && position < static_cast<int>(flags.size()) ? flags[position] : '0';
}

inline bool IsSet(std::string_view flags, int position) { return At(flags, position) == '1'; }

inline bool Any(std::string_view flags) { return flags.find('1') != std::string_view::npos; }

/// Never lengthens the string: false for a position outside it.
inline bool Set(std::string& flags, int position, char flag = '1') {
    if (position < 0 || position >= static_cast<int>(flags.size())) return false;
    flags[position] = flag;
    return true;
}

inline std::string Padded(std::string flags, std::size_t length) {
    if (flags.size() < length) flags.resize(length, '0');
    return flags;
}

}  // namespace Nimbra::Cloud::Save::Flags
