#include "story_tables/config/archives/missed_texts.h"

#include <span>

#include "foundation/config/constant_types.h"
#include "platform/text.h"

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

namespace {

namespace Text = Platform::Text;

struct Senders {
    std::string_view File;
    /// For each section its key and the senders of its texts: "2 s y; 4 s".
    std::string_view Sections;
};

constexpr Senders kOriginal[] = {
    {"ca11", "3 y; 4 h; 5 y; 6 g; 8 y; 10 g"},
    {"ca12", "3 h; 5 y; 7 j; 8 g; 10 j"},
    {"ca13", "2 s y; 4 s; 5 y; 6 j; 8 j; 11 y g j"},
    {"ca21", "1 y; 2 h; 4 g; 6 s; 7 h; 9 s; 11 j"},
    {"ca22", "2 h; 4 y; 6 j; 8 s; 11 s"},
    {"ca23", "1 g; 2 s; 4 h; 7 s; 8 y j; 10 s h"},
    {"ca31", "1 y; 3 x; 6 v; 7 h; 10 j g"},
    {"ca32", "3 h; 4 j; 5 x; 6 s; 8 y; 11 y"},
    {"ca33", "2 g; 5 x; 6 h; 7 s v; 8 j; 10 x"},
    {"fda", "3 g; 4 y; 5 h; 8 j; 10 g; 12 y; 16 y; 17 j"},
    {"fdasa", "1 x; 3 s; 5 j; 6 g; 7 y; 8 h; 10 g; 11 v"},
    {"va11", "1 x; 2 s v; 4 v; 5 y; 7 v; 11 x"},
    {"va12", "2 v; 4 x; 5 x v; 8 s; 9 v; 10 x; 11 v"},
    {"va13", "1 y; 2 x; 5 s; 6 x; 9 v; 10 x s; 11 j"},
    {"va21", "1 g y; 2 h; 3 x; 4 r; 5 v; 8 v; 10 x; 12 u"},
    {"va22", "1 r; 2 u; 4 v; 7 r; 9 v; 10 r"},
    {"va23", "1 r; 3 s; 6 y; 7 g; 8 r; 9 x"},
    {"va24", "1 h s j"},
    {"ga11", "2 g; 5 g; 8 g; 11 j"},
    {"ga12", "2 j; 6 h; 9 g; 11 y"},
    {"ga13", "1 g; 2 s; 7 h; 8 j"},
    {"ga21", "2 g; 3 j; 5 s; 7 g; 10 j"},
    {"ga22", "1 y; 2 g; 4 g; 5 s; 7 g; 8 h j"},
    {"ga23", "3 g; 7 y; 8 s; 9 h j"},
    {"ha11", "2 g; 3 h; 4 j; 6 y; 7 h; 10 h; 11 s"},
    {"ha12", "2 g; 5 j; 6 s; 8 h; 11 y"},
    {"ha13", "2 g; 3 h; 4 y; 6 s; 10 g; 11 y"},
    {"ha21", "2 j; 4 h g; 5 y; 8 s g; 9 j; 11 j"},
    {"ha22", "1 s; 3 y; 4 h; 5 g; 6 h y; 7 j"},
    {"ha23", "2 g; 4 y; 5 g; 8 h; 9 s; 10 j"},
    {"ja11", "1 h; 3 j; 5 j; 7 s; 9 j"},
    {"ja12", "1 y; 3 j; 5 j; 7 g; 10 j"},
    {"ja13", "2 j; 3 j; 5 h; 7 y j; 9 j"},
    {"ja21", "1 j s; 3 j; 5 j; 7 h; 8 j; 10 j"},
    {"ja22", "1 g; 3 h; 5 j; 6 j; 9 j"},
    {"ja23", "1 j; 3 j; 4 s; 5 j y; 6 g; 7 h; 10 j s"},
    {"sa11", "2 s; 3 g; 4 s; 5 y; 7 g"},
    {"sa12", "2 g; 10 h"},
    {"sa13", "4 y; 5 s; 6 s; 8 s; 9 h; 10 g"},
    {"sa21", "1 j; 5 y; 6 g; 9 j"},
    {"sa22", "1 y; 4 y; 11 h"},
    {"sa23", "3 j; 4 y; 6 h; 7 y; 10 g"},
    {"ya11", "1 s; 2 y; 4 y; 6 y; 8 y h; 11 y"},
    {"ya12", "1 j; 2 y; 5 y; 7 g y; 8 h; 9 y; 11 y"},
    {"ya13", "3 y g; 6 j; 7 y g; 8 j; 9 s; 10 y"},
    {"ya21", "1 y; 2 y; 4 y s; 5 s; 6 y; 8 y; 10 h"},
    {"ya22", "2 y; 5 y; 7 g"},
    {"ya23", "1 y; 2 j; 6 y; 7 h g; 8 s; 9 j"},
    {"ua11", "1 y v; 2 x; 4 y; 5 g; 6 g s; 7 j; 8 x; 10 h"},
    {"ua12", "1 y; 3 g x; 4 h y; 5 j; 6 x; 7 v; 8 y; 10 s"},
    {"ua13", "2 j; 3 v; 4 h; 5 x; 6 h g; 7 y; 10 g s; 11 y"},
    {"ua21", "1 a; 2 g a; 3 s; 4 y g; 5 v a; 6 s; 7 j; 9 h; 10 a"},
    {"ua22", "2 a; 5 v a; 7 r; 8 r; 9 v; 10 a; 11 v"},
    {"ua23", "1 j r; 2 a; 4 r; 6 y a; 8 g y j; 10 v a r; 11 h"},
    {"ua24", "1 a"},
};

constexpr Senders kAfterStory[] = {
    {"psa", "0 v"},
    {"sa11", "2 v a; 3 a; 5 g; 6 s a; 7 g; 8 a; 9 a"},
    {"sa12", "1 s r; 2 a s; 3 a s; 4 r s a; 5 g a; 6 g h a s; 7 g; 8 g a; 10 a h; 11 g"},
    {"sa13", "1 j h; 2 v; 3 a; 4 a y; 5 h; 6 v; 7 g; 8 a; 9 r j; 10 h g; 11 y a"},
    {"sa14", "1 g h y j s; 2 v h; 3 j; 4 y h"},
};

constexpr Senders kChristmas[] = {
    {"spca1", "1 y; 5 h; 6 g; 7 y s; 8 j; 9 g; 10 h; 11 j"},
    {"spca2", "2 j; 3 y; 4 h; 5 s; 6 g; 8 y s; 9 g h j"},
};

constexpr Senders kAprilFools[] = {
    {"spfa", "1 s; 2 j; 3 h g; 5 h g y j; 8 s y; 9 g"},
};

/// What the ids of a file have before the section.
std::string Prefix(std::string_view file) {
    static const Constants::TextMap irregular{
        {"fda", "f"}, {"fdasa", "fdas_"}, {"spca1", "spc1_"}, {"spca2", "spcd2_"}, {"spfa", "spf_"}};
    const auto found = irregular.find(std::string(file));
    return found != irregular.end() ? found->second : std::string{file[0], file[2], '_', file[3], '_'};
}

std::string AfterStoryPrefix(std::string_view file) {
    return file == "psa" ? "a11_" : std::string(file.substr(1)) + "_";
}

/// With `numbered`, the ids of a section with several senders carry their position.
MissedTexts Build(std::span<const Senders> files, std::string (*prefix)(std::string_view), bool numbered) {
    MissedTexts table;
    for (const auto& [file, sections] : files) {
        for (const auto& section : Text::Split(sections, "; ")) {
            const auto words = Text::Split(section, ' ');
            auto& ids = table[std::string(file)][words[0]];
            for (size_t position = 1; position < words.size(); ++position) {
                const auto number = numbered && words.size() > 2 ? std::to_string(position) + "_" : "";
                ids.push_back(prefix(file) + words[0] + "_" + number + words[position]);
            }
        }
    }
    return table;
}

MissedTexts BuildChristmas() {
    auto table = Build(kChristmas, Prefix, true);
    table["spca2"].insert({{"8g", {"spcg2_8_2_g"}},
                           {"8s", {"spcs2_8_2_s"}},
                           {"8y", {"spcy2_8_1_y"}},
                           {"9j", {"spcj2_9_3_j"}},
                           {"9h", {"spch2_9_1_h"}}});
    return table;
}

}  // namespace

const MissedTexts SPC_MISSED_TEXTS = BuildChristmas();
const MissedTexts SPF_MISSED_TEXTS = Build(kAprilFools, Prefix, true);
const MissedTexts IVREL_MISSED_TEXTS = Build(kAfterStory, AfterStoryPrefix, false);
const MissedTexts MISSED_TEXTS = Build(kOriginal, Prefix, true);

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
