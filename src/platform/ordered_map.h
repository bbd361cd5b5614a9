/*
 * Keeps entries in a vector in the order they were added, beside a sorted index from key to place
 * in that vector. Lookups by key go through the index, iteration through the vector. The two must
 * agree: positions holds each key once with its index in entries, so adding or removing in one has
 * to be matched in the other. Keys are stored twice and must be copyable and ordered by <.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Nimbra::Platform {

/// A map that iterates in insertion order, with the member names of the standard maps. As with a vector, adding or
/// erasing an entry invalidates iterators and references. Keys must not be changed through an iterator.
template <typename Key, typename Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        // For a repeated key the last value wins but the first place stays: {a, 1}, {b, 2}, {a, 3}
        // gives a = 3, then b = 2.
        for (const auto& [key, value] : initial) insert_or_assign(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool contains(const Key& key) const { return positions.contains(key); }
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    // A missing key throws std::out_of_range.
    Value& at(const Key& key) { return entries[positions.at(key)].second; }
    const Value& at(const Key& key) const { return entries[positions.at(key)].second; }
    // A missing key is added with a value-initialised Value, such as 0 for an int.
    Value& operator[](const Key& key) { return emplace(key).first->second; }

    /// Null when the key is missing.
    Value* Find(const Key& key) { return contains(key) ? &at(key) : nullptr; }
    const Value* Find(const Key& key) const { return contains(key) ? &at(key) : nullptr; }

    /// Leaves an existing entry as it is.
    template <typename... Args>
    std::pair<iterator, bool> emplace(const Key& key, Args&&... arguments) {
        if (const auto found = find(key); found != end()) return {found, false};
        entries.push_back(value_type(key, Value(std::forward<Args>(arguments)...)));
        positions.emplace(entries.back().first, entries.size() - 1);
        return {end() - 1, true};
    }

    /// An existing entry keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            emplace(key, std::move(value));
        }
    }

    iterator erase(const_iterator entry) {
        // The index and the key are read before the vector shifts its entries. `entry` must not be
        // end().
        const size_t removed = entry - entries.cbegin();
        positions.erase(entry->first);
        // Entries behind the gap move up by one: erasing b from a, b, c takes c from 2 to 1. The
        // cost grows with the size of the map.
        for (auto& [key, position] : positions) {
            if (position > removed) --position;
        }
        // The result points at the entry after the erased one, so a loop can go on from it.
        return entries.erase(entry);
    }

    size_t erase(const Key& key) {
        if (!contains(key)) return 0;
        erase(find(key));
        return 1;
    }

    void clear() {
        entries.clear();
        positions.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: a, b differs from b, a.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    size_t PositionOf(const Key& key) const {
        const auto found = positions.find(key);
        // The size stands for a missing key, which makes find return end().
        return found == positions.end() ? entries.size() : found->second;
    }

    std::vector<value_type> entries;
    std::map<Key, size_t> positions;
};

}  // namespace Nimbra::Platform
