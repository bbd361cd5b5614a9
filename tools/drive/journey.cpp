/*
 * Flattens a journey file and everything it includes into one list of lines, by a recursion that
 * puts an included file's lines where its `include` stood and keeps the `options` words apart.
 */
#include "drive/journey.h"

#include "drive/arguments.h"
#include "drive/failure.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace Nimbra::Drive {

namespace {

constexpr int kDeepestInclude = 16;

std::filesystem::path Locate(const std::string& name, const std::filesystem::path& includer) {
    const auto beside = includer.parent_path() / name;
    return Platform::Files::Exists(beside) ? beside : Platform::Paths::Share() / "journeys" / name;
}

// The first file has depth 0, so a file at depth 17 fails; this is what ends a file that includes
// itself.
void Append(Journey& journey, const std::filesystem::path& file, int depth) {
    const auto text = Platform::Files::Read(file);
    if (!text || depth > kDeepestInclude) throw Failure("{} cannot be read, or includes itself", file.string());
    int number = 0;
    for (const auto& line : Platform::Text::Split(*text, '\n')) {
        ++number;
        const Arguments words(line);
        if (words.Count() == 0) continue;
        if (words.Raw(0) == "include") {
            Append(journey, Locate(words.Text(1), file), depth + 1);
        } else if (words.Raw(0) != "options") {
            journey.lines.push_back({fmt::format("{}:{}", file.filename().string(), number), line});
        } else if (journey.lines.empty() && journey.options.empty()) {
            // Options count only ahead of the first command, and only from the first line that
            // gives some. Later ones, such as those of a file included further down, are dropped.
            for (size_t index = 1; index < words.Count(); ++index) journey.options.push_back(words.Text(index));
        }
    }
}

}  // namespace

Journey Journey::Read(const std::filesystem::path& file) {
    Journey journey;
    Append(journey, Locate(file, {}), 0);
    return journey;
}

}  // namespace Nimbra::Drive
