#pragma once

#include "pack/source.h"

namespace Nimbra::Pack {

/// A heading of a story file, such as "room 3 09:00 with=y,g static", and the lines below it up to a blank one.
struct Paragraph {
    Place Where;
    std::string Keyword;
    /// The heading's plain words, the keyword apart.
    Strings Words;
    std::map<std::string, std::string> Options;
    std::vector<Line> Body;

    std::string Option(const std::string& name, const std::string& fallback = {}) const;
    bool HasFlag(const std::string& name) const;
    /// Stops unless the heading has `count` words, and beyond them only the flags and options named in `allowed`.
    void Expect(size_t count, const Strings& allowed) const;
};

std::vector<Paragraph> ReadParagraphs(const Path& file);

}  // namespace Nimbra::Pack
