#pragma once

#include <set>

#include "pack/output.h"

namespace Nimbra::Pack {

/// The bundles that the game fetches only when a story needs them. All others come with the first download.
class DownloadGroups {
public:
    /// `file` is the description of the groups, which names their lists.
    explicit DownloadGroups(const Path& file);

    void Assign(const Place& place, const std::string& list, const std::string& bundle);
    void Emit(Output& output) const;

private:
    std::string description;
    std::map<std::string, std::set<std::string>> lists;
};

}  // namespace Nimbra::Pack
