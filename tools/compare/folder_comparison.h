#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compare/frame_difference.h"

namespace Nimbra::Compare {

/// Compares a journey's pictures taken in a real window with those it took offscreen, each named as the other. A
/// picture that either folder lacks fails, as does a pair that differs by more than anti-aliasing.
struct FolderComparison {
    struct Bounds {
        int tolerance = FrameDifference::kTolerance;
        double percent = FrameDifference::kPercent;
        qint64 patch = FrameDifference::kPatch;
    };

    /// Keeps the two pictures of each pair that differs, and their difference, side by side in `kept`, which it
    /// empties first.
    static FolderComparison Of(const std::filesystem::path& offscreen, const std::filesystem::path& window,
                               const std::filesystem::path& kept, Bounds bounds);
    static FolderComparison Of(const std::filesystem::path& offscreen, const std::filesystem::path& window,
                               const std::filesystem::path& kept) {
        return Of(offscreen, window, kept, Bounds{});
    }

    /// The pictures of either folder, by name.
    size_t pictures = 0;
    /// What fails, a line for each picture.
    std::vector<std::string> failures;
    /// The most that a pair strays, of those that were compared.
    double worst = 0;
    qint64 largest = 0;
};

}  // namespace Nimbra::Compare
