/*
 * Turns a code that was typed or pasted with stray characters into something an error message can
 * show and correct. The public functions decode the text into code points and go through them one
 * at a time, so a multi-byte character is judged as a whole. OddCharacters and PlainCode consult
 * the same two tables and the same full-width range, so an entry added to a table changes both the
 * explanation and the proposed correction.
 */
#include "pack/spelling.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace Nimbra::Pack {
namespace {

namespace Text = Platform::Text;

/// Characters that show as nothing, or as a plain space.
constexpr std::pair<char32_t, const char*> kUnseen[] = {
    {U'\u00A0', "a no-break space"},
    {U'\u00AD', "a soft hyphen"},
    {U'\u2002', "an en space"},
    {U'\u2003', "an em space"},
    {U'\u2009', "a thin space"},
    {U'\u200A', "a hair space"},
    {U'\u200B', "a zero-width space"},
    {U'\u200C', "a zero-width non-joiner"},
    {U'\u200D', "a zero-width joiner"},
    {U'\u202F', "a narrow no-break space"},
    {U'\u2060', "a word joiner"},
    {U'\u3000', "an ideographic space"},
    {U'\uFEFF', "a zero-width no-break space"},
};

/// Letters of other scripts that a keyboard or a copied text puts where a Latin one was meant.
constexpr std::pair<char32_t, char> kLookAlikes[] = {
    {U'а', 'a'}, {U'е', 'e'}, {U'о', 'o'}, {U'р', 'p'}, {U'с', 'c'}, {U'у', 'y'}, {U'х', 'x'}, {U'ѕ', 's'},
    {U'і', 'i'}, {U'ј', 'j'}, {U'һ', 'h'}, {U'ԁ', 'd'}, {U'ԛ', 'q'}, {U'ԝ', 'w'}, {U'А', 'A'}, {U'В', 'B'},
    {U'Е', 'E'}, {U'К', 'K'}, {U'М', 'M'}, {U'Н', 'H'}, {U'О', 'O'}, {U'Р', 'P'}, {U'С', 'C'}, {U'Т', 'T'},
    {U'Х', 'X'}, {U'У', 'Y'}, {U'ο', 'o'}, {U'ν', 'v'}, {U'α', 'a'}, {U'ι', 'i'}, {U'ɡ', 'g'},
};

constexpr char32_t kFirstFullWidth = U'\uFF01';
constexpr char32_t kLastFullWidth = U'\uFF5E';
// Full-width forms run in the order of ASCII from "!" to "~", so one subtraction maps them: U+FF21
// less 0xFEE0 is U+0041, "A".
constexpr char32_t kFullWidthOffset = kFirstFullWidth - U'!';

// The plain space counts as plain, but tabs and line breaks do not: Spelled writes a tab as
// "<U+0009>".
bool IsPlain(char32_t character) { return character >= U' ' && character <= U'~'; }

// The result points into the table, or is null when the character is not listed. Callers name
// Value themselves, because a span parameter cannot be deduced from an array.
template <typename Value>
const Value* Find(std::span<const std::pair<char32_t, Value>> table, char32_t character) {
    const auto found = std::ranges::find(table, character, &std::pair<char32_t, Value>::first);
    return found == table.end() ? nullptr : &found->second;
}

const char* UnseenName(char32_t character) {
    const auto* name = Find<const char*>(kUnseen, character);
    return name ? *name : nullptr;
}

bool LooksLikeASpace(char32_t character) { return Text::IsBlank(Text::FromCodePoints(std::u32string(1, character))); }

std::string CodePoint(char32_t character) { return fmt::format("U+{:04X}", static_cast<uint32_t>(character)); }

bool IsFullWidth(char32_t character) { return character >= kFirstFullWidth && character <= kLastFullWidth; }

std::string Describe(char32_t character) {
    const std::string shown = Text::FromCodePoints(std::u32string(1, character));
    // Unseen characters are answered first and by name, since the general form below would print
    // the character itself and leave a gap in the message.
    if (const char* name = UnseenName(character))
        return fmt::format("{} ({}), which {}", name, CodePoint(character),
                           LooksLikeASpace(character) ? "looks like a plain space but is not" : "does not show");
    const char* kind = character >= U'\u0400' && character <= U'\u052F'   ? "the Cyrillic letter"
                       : character >= U'\u0370' && character <= U'\u03FF' ? "the Greek letter"
                       : IsFullWidth(character)                           ? "the full-width"
                                                                          : "the character";
    // A Greek letter without a Latin twin, such as λ, is named but gets no remark about its looks.
    const bool looksLatin = IsFullWidth(character) || Find<char>(kLookAlikes, character);
    return fmt::format("{} {} ({}){}", kind, shown, CodePoint(character),
                       looksLatin ? ", which looks like a Latin one" : "");
}

}  // namespace

std::string Spelled(std::string_view text) {
    std::string spelled;
    for (const char32_t character : Text::ToCodePoints(text)) {
        spelled += IsPlain(character) ? std::string(1, static_cast<char>(character)) : "<" + CodePoint(character) + ">";
    }
    return spelled;
}

std::string OddCharacters(std::string_view text) {
    std::vector<std::string> odd;
    for (const char32_t character : Text::ToCodePoints(text)) {
        if (IsPlain(character)) continue;
        std::string described = Describe(character);
        // A description contains the code point, so two different characters never merge, while a
        // repeated one is reported once, where it first occurs.
        if (std::ranges::count(odd, described) == 0) odd.push_back(std::move(described));
    }
    return Text::Join(" and ", odd);
}

std::string PlainCode(std::string_view text) {
    std::string plain;
    for (const char32_t character : Text::ToCodePoints(text)) {
        // Unseen spaces are dropped, not turned into plain ones: "y" followed by U+00A0 becomes
        // "y".
        if (UnseenName(character)) continue;
        if (const char* latin = Find<char>(kLookAlikes, character)) {
            plain += *latin;
        } else if (IsFullWidth(character)) {
            plain += static_cast<char>(character - kFullWidthOffset);
        } else {
            // The result can therefore still hold characters outside ASCII, so a caller has to
            // look it up before proposing it.
            plain += Text::FromCodePoints(std::u32string(1, character));
        }
    }
    return plain;
}

}  // namespace Nimbra::Pack
