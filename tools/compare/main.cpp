#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "compare/frame_difference.h"

namespace fs = std::filesystem;
using Nimbra::Compare::FrameDifference;

namespace {

QString ToQt(const fs::path& path) { return QString::fromStdString(path.string()); }

/// Keeps the two pictures of a screen that differ, and their difference, side by side in `kept`.
void Keep(const fs::path& kept, const fs::path& offscreen, const fs::path& window, const QImage& difference) {
    const std::string stem = window.stem().string();
    fs::copy_file(offscreen, kept / (stem + "-offscreen.png"), fs::copy_options::overwrite_existing);
    fs::copy_file(window, kept / (stem + "-window.png"), fs::copy_options::overwrite_existing);
    difference.save(ToQt(kept / (stem + "-difference.png")));
}

}  // namespace

int main(int argc, char** argv) {
    fs::path offscreen, window, kept;
    int tolerance = FrameDifference::kTolerance;
    double percent = FrameDifference::kPercent;
    qint64 patch = FrameDifference::kPatch;
    CLI::App commandLine("Compares each picture that a journey took in a real window with the one it took offscreen");
    commandLine.add_option("offscreen", offscreen, "The folder of the offscreen pictures")->required();
    commandLine.add_option("window", window, "The folder of the window's pictures, each named as its offscreen one")
        ->required();
    commandLine.add_option("kept", kept, "Where the pictures that differ are kept, with their difference")->required();
    commandLine.add_option("--tolerance", tolerance, "How many levels a channel may stray by anti-aliasing");
    commandLine.add_option("--percent", percent, "The share of the pixels, in percent, that may stray further");
    commandLine.add_option("--patch", patch, "The most pixels that one patch of them may hold");
    CLI11_PARSE(commandLine, argc, argv);

    std::vector<fs::path> pictures;
    std::error_code unread;
    for (const auto& entry : fs::directory_iterator(window, unread))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    if (pictures.empty()) {
        fmt::print(stderr, "{} holds no pictures{}\n", window.string(), unread ? ": " + unread.message() : "");
        return 1;
    }
    fs::remove_all(kept);
    fs::create_directories(kept);

    int failed = 0;
    double worst = 0;
    qint64 largest = 0;
    for (const auto& picture : pictures) {
        const fs::path reference = offscreen / picture.filename();
        if (!fs::exists(reference)) {
            fmt::print(stderr, "{}: no offscreen picture {}\n", picture.filename().string(), reference.string());
            ++failed;
            continue;
        }
        const auto difference = FrameDifference::Between(QImage(ToQt(reference)), QImage(ToQt(picture)), tolerance);
        worst = std::max(worst, difference.share);
        largest = std::max(largest, difference.largest);
        if (!difference.Strays(percent, patch)) continue;
        ++failed;
        fmt::print(stderr, "{}: {:.2f} % of the pixels are off by more than {} levels, {} of them in one patch\n",
                   picture.filename().string(), difference.share * 100, tolerance, difference.largest);
        if (!difference.picture.isNull()) Keep(kept, reference, picture, difference.picture);
    }
    fmt::print("{} of {} pictures differ; the most: {:.2f} % of the pixels, and {} pixels in one patch\n", failed,
               pictures.size(), worst * 100, largest);
    if (failed) fmt::print("The pictures that differ are kept in {}\n", kept.string());
    return failed ? 1 : 0;
}
