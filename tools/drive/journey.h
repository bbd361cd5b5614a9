#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Nimbra::Drive {

/// The commands of a journey file, with those of the files that it includes in their places.
struct Journey {
    struct Line {
        /// "file:number".
        std::string place, text;
    };

    /// `include` names a file relative to the including one, or to tests/journeys.
    static Journey Read(const std::filesystem::path& file);

    /// What its `options` command gives.
    std::vector<std::string> options;
    std::vector<Line> lines;
};

}  // namespace Nimbra::Drive
