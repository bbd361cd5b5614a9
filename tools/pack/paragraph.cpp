/*
 * Reads a story file into paragraphs and answers questions about their headings. ReadParagraphs
 * only splits words from options; Expect later holds them against what a keyword allows.
 */
#include "pack/paragraph.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbra::Pack {

std::string Paragraph::Option(const std::string& name, const std::string& fallback) const {
    const auto found = Options.find(name);
    return found == Options.end() ? fallback : found->second;
}

bool Paragraph::HasFlag(const std::string& name) const { return std::ranges::count(Words, name) > 0; }

void Paragraph::Expect(size_t count, const Strings& allowed) const {
    if (Words.size() < count) Where.Fail(fmt::format("\"{}\" is followed by {} word(s)", Keyword, count));
    Strings used(Words.begin() + count, Words.end());
    // Options get their "=" back, so `allowed` can tell the option "file=" from the flag
    // "continued" in one list.
    for (const auto& [name, value] : Options) used.push_back(name + "=");
    for (const auto& word : used) {
        if (!std::ranges::count(allowed, word)) Where.Fail(fmt::format("\"{}\" does not take {}", Keyword, word));
    }
}

std::vector<Paragraph> ReadParagraphs(const Path& file) {
    std::vector<Paragraph> paragraphs;
    bool inside = false;
    for (auto& line : ReadLines(file)) {
        if (line.Content.find_first_not_of(" \t") == std::string::npos) {
            inside = false;
        } else if (inside) {
            paragraphs.back().Body.push_back(std::move(line));
        } else {
            inside = true;
            // The line holds more than blanks, so there is at least one word and words[0] exists.
            const Strings words = Text::SplitAny(line.Content, " \t", Text::Empties::Remove);
            Paragraph& paragraph = paragraphs.emplace_back(Paragraph{line.Where, words[0], {}, {}, {}});
            for (size_t index = 1; index < words.size(); ++index) {
                const std::string& word = words[index];
                if (const size_t sign = word.find('='); sign != std::string::npos) {
                    // Only the first "=" splits, so a value may hold others. An option given twice
                    // keeps its last value.
                    paragraph.Options[word.substr(0, sign)] = word.substr(sign + 1);
                } else {
                    paragraph.Words.push_back(word);
                }
            }
        }
    }
    return paragraphs;
}

}  // namespace Nimbra::Pack
