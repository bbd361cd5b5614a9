/*
 * Runs FolderComparison::Of on the folders named on the command line. Each failure goes to stderr
 * and the summary to stdout, and the exit status is 0 only when nothing failed.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <filesystem>

#include "compare/folder_comparison.h"

namespace fs = std::filesystem;
using Nimbra::Compare::FolderComparison;

int main(int argc, char** argv) {
    fs::path offscreen, window, kept;
    // Starts with the defaults of FrameDifference; an option overwrites its field only when it is
    // given.
    FolderComparison::Bounds bounds;
    CLI::App commandLine("Compares each picture that a journey took in a real window with the one it took offscreen");
    commandLine.add_option("offscreen", offscreen, "The folder of the offscreen pictures")->required();
    commandLine.add_option("window", window, "The folder of the window's pictures, each named as its offscreen one")
        ->required();
    commandLine.add_option("kept", kept, "Where the pictures that differ are kept, with their difference")->required();
    commandLine.add_option("--tolerance", bounds.tolerance, "How many levels a channel may stray by anti-aliasing");
    commandLine.add_option("--percent", bounds.percent, "The share of the pixels, in percent, that may stray further");
    commandLine.add_option("--patch", bounds.patch, "The most pixels that one patch of them may hold");
    // The macro returns from main itself on a parse error or a request for help, so the code below
    // runs only with all three folders set.
    CLI11_PARSE(commandLine, argc, argv);

    const FolderComparison comparison = FolderComparison::Of(offscreen, window, kept, bounds);
    for (const std::string& failure : comparison.failures) fmt::print(stderr, "{}\n", failure);
    // `worst` is a fraction, so 0.0123 is printed as 1.23 %.
    fmt::print("{} of {} pictures fail; the most: {:.2f} % of the pixels, and {} pixels in one patch\n",
               comparison.failures.size(), comparison.pictures, comparison.worst * 100, comparison.largest);
    if (!comparison.failures.empty()) fmt::print("The pictures that differ are kept in {}\n", kept.string());
    return comparison.failures.empty() ? 0 : 1;
}
