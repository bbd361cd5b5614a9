/*
 * Collects a listing's pages and stops one that repeats or grows too long.
 */
#include "backends/aws/listing_guard.h"

namespace Nimbra::Backends::Aws {

std::optional<std::string> ListingGuard::Take(const ListingPage& page,
                                              std::vector<Platform::Cloud::ObjectEntry>& entries) {
    entries.insert(entries.end(), page.Entries.begin(), page.Entries.end());
    // The last page counts too.
    if (entries.size() > MostKeys) return "The object store's listing is too long";
    if (page.Next.empty()) return std::nullopt;
    if (!tokens.insert(page.Next).second) return "The object store's listing names a page again";
    // Counts only pages that name another, so a listing of exactly 100 pages passes, while a 100th
    // page with a successor fails.
    if (++pages >= MostPages) return "The object store's listing is too long";
    return std::nullopt;
}

}  // namespace Nimbra::Backends::Aws
