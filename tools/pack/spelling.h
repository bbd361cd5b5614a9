#pragma once

#include <string>
#include <string_view>

namespace Nimbra::Pack {

/// For messages about codes, which are plain Latin letters: the text with every character outside printable ASCII
/// written out, such as "<U+200B>g" for a zero-width space before g.
std::string Spelled(std::string_view text);

/// What a code holds besides plain ASCII, in words: "a zero-width space (U+200B), which does not show", "a no-break
/// space (U+00A0), which looks like a plain space but is not", "the Cyrillic letter у (U+0443), which looks like a
/// Latin one". Empty for plain ASCII.
std::string OddCharacters(std::string_view text);

/// The code as the writer meant it: without the characters that do not show, and with each letter that only looks
/// Latin made Latin. Others are kept.
std::string PlainCode(std::string_view text);

}  // namespace Nimbra::Pack
