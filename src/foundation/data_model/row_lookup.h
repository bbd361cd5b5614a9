#pragma once

#include <algorithm>
#include <vector>

#include "platform/ordered_map.h"

namespace Nimbra::DataModel {

/// The first row whose `column` holds `value`, or null.
template <typename Row, typename Cell>
const Row* FindRow(const std::vector<Row>& rows, Cell Row::*column, const Cell& value) {
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : &*found;
}

/// The value under `key`, or an empty one.
template <typename Key, typename Value>
const Value& ValueOrEmpty(const Platform::OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key) {
    static const Value empty{};
    const auto* found = map.Find(key);
    return found ? *found : empty;
}

}  // namespace Nimbra::DataModel
