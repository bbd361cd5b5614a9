/*
 * Wraps the platform's Base64 codec and turns lists into comma-separated text.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/text.h"

namespace Nimbra::Utility {

class EncodingHelper {
public:
    static std::string Base64Encoding(std::string_view text) { return Platform::Codec::ToBase64(text); }
    /// Nothing for invalid Base64.
    static std::optional<std::string> Base64Decoding(std::string_view text) {
        return Platform::Codec::FromBase64(text);
    }

    /// Nothing for an empty list.
    template <typename T>
    static std::optional<std::string> ConvertListToString(const std::vector<T>& list) {
        // Tells an empty list apart from a list with one empty text, which gives an empty string.
        if (list.empty()) return std::nullopt;
        std::vector<std::string> items;
        for (const auto& item : list) items.push_back(Platform::Text::ToString(item));
        // The numbers 1, 2 and 3 give "1,2,3". Commas inside an item are not escaped.
        return Platform::Text::Join(",", items);
    }
};

}  // namespace Nimbra::Utility
