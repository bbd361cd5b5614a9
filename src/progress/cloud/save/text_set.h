/*
 * Holds distinct texts in a vector, where each insertion first searches the whole list, so the
 * cost of filling it grows with the square of its size.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace Nimbra::Cloud::Save {

/// A set of texts that keeps the order in which they were added.
class TextSet {
public:
    TextSet() = default;
    TextSet(std::initializer_list<std::string> texts) : TextSet(std::vector<std::string>(texts)) {}
    // Goes through insert, so repeats are dropped and the first one fixes the place: "b", "a", "b"
    // becomes "b", "a".
    TextSet(const std::vector<std::string>& texts) {
        for (const auto& text : texts) insert(text);
    }

    bool insert(const std::string& text) {
        if (contains(text)) return false;
        items.push_back(text);
        return true;
    }

    bool contains(const std::string& text) const { return std::find(begin(), end(), text) != end(); }
    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    std::vector<std::string>::const_iterator begin() const { return items.begin(); }
    std::vector<std::string>::const_iterator end() const { return items.end(); }
    const std::vector<std::string>& Items() const { return items; }

    // Compares the vectors, so the same texts added in another order are unequal.
    bool operator==(const TextSet&) const = default;

private:
    std::vector<std::string> items;
};

}  // namespace Nimbra::Cloud::Save
