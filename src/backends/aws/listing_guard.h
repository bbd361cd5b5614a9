#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backends/aws/wire.h"

namespace Nimbra::Backends::Aws {

/// Follows an object store's listing from page to page, and ends one that would go on for good: one that names a
/// page again, or has more pages or keys than any listing of the game's.
class ListingGuard {
public:
    static constexpr int MostPages = 100;
    static constexpr size_t MostKeys = 100'000;

    /// Adds the page's entries to `entries`. Gives why the listing fails, or nothing when it may go on to the next
    /// page, if there is one.
    std::optional<std::string> Take(const ListingPage& page, std::vector<Platform::Cloud::ObjectEntry>& entries);

private:
    std::set<std::string> tokens;
    int pages = 0;
};

}  // namespace Nimbra::Backends::Aws
