#pragma once

#include <algorithm>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/ordered_map.h"

namespace Nimbra {

class Boilerplate {
public:
    static std::string ReadAllBytes(std::istream& reader);

    /// Whole minutes since 1970. A DateTime carries no zone: pass a local one through Clock::ToUtc first.
    static int ConvertToShortTimestamp(Platform::DateTime utc);
    /// Whole seconds since 1970.
    static int ConvertToLongTimestamp(Platform::DateTime utc);

    template <typename Array, typename Value>
    static Array& ArrayFill(Array& array, const Value& value) {
        std::fill(std::begin(array), std::end(array), value);
        return array;
    }

    template <typename Map>
    static std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> DictionaryToList(
        const Map& dictionary) {
        return {dictionary.begin(), dictionary.end()};
    }

    /// Throws std::invalid_argument for a repeated key.
    template <typename Key, typename Value>
    static Platform::OrderedMap<Key, Value> ListToDictionary(const std::vector<std::pair<Key, Value>>& list) {
        Platform::OrderedMap<Key, Value> dictionary;
        for (const auto& [key, value] : list) {
            if (!dictionary.emplace(key, value).second) throw std::invalid_argument("The list repeats a key.");
        }
        return dictionary;
    }

    /// The type's default for an empty list.
    template <typename T>
    static T GetLastElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
};

}  // namespace Nimbra
