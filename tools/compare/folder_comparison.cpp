/*
 * Pairs the PNG files of two folders by file name and measures every complete pair with
 * FrameDifference::Between. The names of both folders are merged into one sorted set, so a picture
 * missing on either side becomes a failure line instead of being passed over. Pairs beyond the
 * bounds also leave their pictures in `kept`. The worst share and the largest patch are tracked
 * separately and may come from different pairs.
 */
#include "compare/folder_comparison.h"

#include <fmt/format.h>

#include <set>

namespace Nimbra::Compare {

namespace fs = std::filesystem;

namespace {

QString ToQt(const fs::path& path) { return QString::fromStdString(path.string()); }

/// The names of the pictures in `folder`; `unread` tells why it could not be listed.
std::set<fs::path> Pictures(const fs::path& folder, std::error_code& unread) {
    std::set<fs::path> names;
    // If the folder cannot be opened, the iterator starts at its end: the set stays empty and
    // `unread` holds the reason. The extension must match exactly, so "a.PNG" is passed over.
    for (const auto& entry : fs::directory_iterator(folder, unread))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename());
    return names;
}

// For "menu.png" this leaves menu-offscreen.png, menu-window.png and menu-difference.png, which
// sort next to each other.
void Keep(const fs::path& kept, const fs::path& offscreen, const fs::path& window, const QImage& difference) {
    const std::string stem = window.stem().string();
    fs::copy_file(offscreen, kept / (stem + "-offscreen.png"), fs::copy_options::overwrite_existing);
    fs::copy_file(window, kept / (stem + "-window.png"), fs::copy_options::overwrite_existing);
    difference.save(ToQt(kept / (stem + "-difference.png")));
}

}  // namespace

FolderComparison FolderComparison::Of(const fs::path& offscreen, const fs::path& window, const fs::path& kept,
                                      Bounds bounds) {
    FolderComparison comparison;
    std::error_code unreadWindow, unreadOffscreen;
    const std::set<fs::path> windowPictures = Pictures(window, unreadWindow);
    const std::set<fs::path> offscreenPictures = Pictures(offscreen, unreadOffscreen);
    for (const auto& [folder, unread] : {std::pair(&window, &unreadWindow), std::pair(&offscreen, &unreadOffscreen)}) {
        if (*unread) comparison.failures.push_back(fmt::format("{}: {}", folder->string(), unread->message()));
    }
    std::set<fs::path> names = windowPictures;
    names.insert(offscreenPictures.begin(), offscreenPictures.end());
    comparison.pictures = names.size();
    // Without this line two empty folders would count as a success.
    if (names.empty()) comparison.failures.push_back(fmt::format("{} holds no pictures", window.string()));
    // Everything below `kept` is deleted before a picture is loaded, so it must be neither an
    // input folder nor a parent of one.
    fs::remove_all(kept);
    fs::create_directories(kept);

    for (const fs::path& name : names) {
        if (!windowPictures.contains(name)) {
            comparison.failures.push_back(
                fmt::format("{}: no window picture {}", name.string(), (window / name).string()));
            continue;
        }
        if (!offscreenPictures.contains(name)) {
            comparison.failures.push_back(
                fmt::format("{}: no offscreen picture {}", name.string(), (offscreen / name).string()));
            continue;
        }
        // A file that cannot be decoded gives a null QImage, for which Between reports a share of
        // 1 and no difference picture.
        const auto difference =
            FrameDifference::Between(QImage(ToQt(offscreen / name)), QImage(ToQt(window / name)), bounds.tolerance);
        // Updated before the bounds are tested, so pairs that pass count too.
        comparison.worst = std::max(comparison.worst, difference.share);
        comparison.largest = std::max(comparison.largest, difference.largest);
        // Either bound is enough: with the defaults, a share of 0.004 is 0.4 % and passes, but a
        // patch of 120 pixels still fails the pair.
        if (!difference.Strays(bounds.percent, bounds.patch)) continue;
        comparison.failures.push_back(
            fmt::format("{}: {:.2f} % of the pixels are off by more than {} levels, {} of them in one patch",
                        name.string(), difference.share * 100, bounds.tolerance, difference.largest));
        if (!difference.picture.isNull()) Keep(kept, offscreen / name, window / name, difference.picture);
    }
    return comparison;
}

}  // namespace Nimbra::Compare
