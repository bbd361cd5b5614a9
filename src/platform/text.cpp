/*
 * Works on UTF-8 text by decoding it one character at a time with ICU, and encoding again whatever
 * it changes. Malformed input becomes U+FFFD on the way, so the loops need no error path.
 * Splitting, joining and plain searching work on bytes instead, while lengths and positions are
 * counted in UTF-16 units, if need be by converting the text first. Number parsing rests on
 * std::from_chars, and dictionary order on an ICU collator.
 */
#include "platform/text.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace Nimbra::Platform::Text {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

/// Reads the character at `offset` and steps over it.
char32_t Next(std::string_view text, size_t& offset) {
    UChar32 character = 0;
    // The macro steps forward even over malformed bytes, which is what ends the callers' loops.
    // `offset` must be below the text's size on entry.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return character;
}

/// Writes the character's bytes, a replacement for one that has none, and says how many.
size_t Encode(char32_t character, char (&bytes)[U8_MAX_LENGTH]) {
    // U8_APPEND_UNSAFE checks nothing, so values without a UTF-8 form have to be replaced first.
    if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return length;
}

void Append(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    text.append(bytes, Encode(character, bytes));
}

// The set is compared as whole characters, so a multi-byte character in it never matches a part of
// another one. An empty set stands for Unicode white space, which includes the no-break space.
bool IsTrimmed(char32_t character, std::string_view characters) {
    if (characters.empty()) return u_isUWhiteSpace(character);
    return ToCodePoints(characters).find(character) != std::u32string::npos;
}

// One character maps to exactly one, so "ß" stays "ß" in upper case instead of becoming "SS". The
// number of bytes can still change.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    for (size_t offset = 0; offset < text.size();) Append(mapped, map(Next(text, offset)));
    return mapped;
}

// `find` takes a byte position and gives that of the next separator, or npos. "a,,b" gives "a", ""
// and "b", or just "a" and "b" when empties are removed.
template <typename Find>
std::vector<std::string> SplitBy(std::string_view text, size_t separatorSize, Empties empties, Find find) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        // An empty separator would be found at `start` again and again without moving on, so the
        // whole text becomes the only piece.
        const size_t end = separatorSize == 0 ? std::string_view::npos : find(start);
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty() || empties == Empties::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        // After a trailing separator `start` equals the text's size, which substr allows; "a,"
        // therefore ends with an empty piece.
        start = end + separatorSize;
    }
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // std::from_chars reads a minus but no plus, so one plus is removed. "+5" is 5, while "+-5"
    // keeps its plus and is refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number number{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // Comparing `end` refuses trailing text, as in "12px". The last test refuses "inf" and "nan",
    // which from_chars reads as floating-point numbers.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

int Position(size_t found) { return found == std::u16string::npos ? -1 : static_cast<int>(found); }

}  // namespace

std::string Percent(double share, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    // ICU calls do nothing once the status holds a failure, so one check covers both steps. The
    // fallback multiplies by 100 itself, as the percent format does: 0.3 gives "30%".
    if (U_FAILURE(status)) return std::to_string(std::lround(share * 100)) + "%";
    format->setMaximumFractionDigits(0);
    icu::UnicodeString written;
    std::string text;
    return format->format(share, written).toUTF8String(text);
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    for (size_t offset = 0; offset < text.size();) {
        // Next has already passed the character by the time it is judged, so its start is
        // remembered in order to keep it.
        const size_t start = offset;
        if (!IsTrimmed(Next(text, offset), characters)) return std::string(text.substr(start));
    }
    return {};
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // The ICU macro takes the address of its index as an int32_t, hence this type instead of
    // size_t.
    for (auto offset = static_cast<int32_t>(text.size()); offset > 0;) {
        const int32_t end = offset;
        UChar32 character = 0;
        U8_PREV_OR_FFFD(text.data(), 0, offset, character);
        if (!IsTrimmed(character, characters)) return std::string(text.substr(0, end));
    }
    return {};
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    return Split(text, std::string_view(&separator, 1), empties);
}

// Matches do not overlap: "aaa" split at "aa" gives "" and "a".
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    return SplitBy(text, separator.size(), empties, [&](size_t start) { return text.find(separator, start); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties) {
    // The size is 1 because each match is a single byte. "a, b" split at any of ", " gives "a", ""
    // and "b".
    return SplitBy(text, 1, empties, [&](size_t start) { return text.find_first_of(separators, start); });
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty pieces, or neighbouring occurrences would be lost. An empty
    // `from` leaves the text as it is, and inserted text is not searched again: "aaa" with "aa"
    // replaced by "a" gives "aa".
    return Join(to, Split(text, from));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view text, std::string_view part) { return text.starts_with(part); }
bool EndsWith(std::string_view text, std::string_view part) { return text.ends_with(part); }
bool EqualsIgnoreCase(std::string_view left, std::string_view right) { return ToUpper(left) == ToUpper(right); }
bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToUpper(text), ToUpper(part)); }
bool StartsWithIgnoreCase(std::string_view text, std::string_view part) {
    return ToUpper(text).starts_with(ToUpper(part));
}
bool EndsWithIgnoreCase(std::string_view text, std::string_view part) { return ToUpper(text).ends_with(ToUpper(part)); }

std::string ToLower(std::string_view text) { return MapCharacters(text, u_tolower); }

bool LowersTo(std::string_view text, std::string_view lowered) {
    // Counts the bytes of `lowered` matched so far. It runs apart from `offset` because lowering
    // can change a character's size: the Kelvin sign takes three bytes, its lower case "k" one.
    size_t compared = 0;
    for (size_t offset = 0; offset < text.size();) {
        // Most texts compared so are names in ASCII, lowered here as the tables of Unicode lower them.
        if (const char ascii = text[offset]; static_cast<unsigned char>(ascii) < 0x80) {
            const char lower = ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii - 'A' + 'a') : ascii;
            if (compared == lowered.size() || lowered[compared] != lower) return false;
            ++offset, ++compared;
            continue;
        }
        char bytes[U8_MAX_LENGTH];
        const size_t length = Encode(u_tolower(Next(text, offset)), bytes);
        // substr shortens the piece when `lowered` ends early, and the shorter piece then compares
        // as different.
        if (lowered.substr(compared, length) != std::string_view(bytes, length)) return false;
        compared += length;
    }
    // Refuses a `lowered` that goes on: "Ab" against "abc" stops at 2 of 3 bytes.
    return compared == lowered.size();
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, u_toupper); }

int Length(std::string_view text) {
    int length = 0;
    // A character above U+FFFF counts as two units, so "a😀" has length 3.
    for (size_t offset = 0; offset < text.size();) length += U16_LENGTH(Next(text, offset));
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    start = std::max(start, 0);
    // Added in 64 bits, since `start` plus a large `count` could overflow an int.
    const int64_t end = count < 0 ? INT64_MAX : int64_t{start} + count;
    std::string part;
    int64_t position = 0;
    for (size_t offset = 0; offset < text.size() && position < end;) {
        const char32_t character = Next(text, offset);
        const int units = U16_LENGTH(character);
        // A character is kept only if all its units lie in the range. In "a😀b" the emoji holds
        // units 1 and 2, so start 2 with count 2 gives just "b".
        if (position >= start && position + units <= end) Append(part, character);
        position += units;
    }
    return part;
}

// Searches in UTF-16 so that the result can be passed to Substring. A negative start counts as 0,
// and one past the end gives -1.
int IndexOf(std::string_view text, std::string_view part, int start) {
    return Position(ToUtf16(text).find(ToUtf16(part), std::max(start, 0)));
}

int LastIndexOf(std::string_view text, std::string_view part) { return Position(ToUtf16(text).rfind(ToUtf16(part))); }

std::string PadLeft(std::string_view text, int width, char fill) {
    // A text already wide enough is returned whole; without the lower bound of 0, a negative count
    // would turn into a huge size. "7" padded to 3 with '0' is "007".
    return std::string(std::max(width - Length(text), 0), fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text).append(std::max(width - Length(text), 0), fill);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToCodePoints(text)) {
        if (U_IS_BMP(character)) {
            units += static_cast<char16_t>(character);
        } else {
            // Characters above U+FFFF need a pair: U+1F600 becomes D83D DE00.
            units += {U16_LEAD(character), U16_TRAIL(character)};
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string bytes;
    for (size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        // An unpaired surrogate comes through unchanged here, and Append then turns it into
        // U+FFFD.
        U16_NEXT(text.data(), offset, text.size(), character);
        Append(bytes, character);
    }
    return bytes;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string FromCodePoints(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) Append(bytes, character);
    return bytes;
}

std::string_view WithoutBom(std::string_view text) { return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// Other spellings, such as "1" or "yes", give nothing instead of false.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int Compare(std::string_view left, std::string_view right) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened at the first call and kept for the later ones. If that failed, every call falls back
    // to the order of UTF-16 units.
    static const std::unique_ptr<UCollator, decltype(&ucol_close)> collator(ucol_open("", &status), ucol_close);
    if (!collator) return CompareOrdinal(left, right);
    const std::string first(left), second(right);
    return ucol_strcollUTF8(collator.get(), first.data(), static_cast<int32_t>(first.size()), second.data(),
                            static_cast<int32_t>(second.size()), &status);
}

// This order differs from that of code points above U+FFFF: U+1F600 starts with the unit D83D and
// so sorts before U+FFFD.
int CompareOrdinal(std::string_view left, std::string_view right) { return ToUtf16(left).compare(ToUtf16(right)); }

}  // namespace Nimbra::Platform::Text
