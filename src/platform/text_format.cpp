/*
 * Fills texts such as "{0,5:F1} of {1}" with arguments. FormatList walks the text and hands what
 * stands between a pair of braces to FillItem, which picks the argument, has Argument::ToString
 * write it and pads the result. Numbers go on to FormatNumber, which turns a letter code or a
 * digit picture into a Layout, from which LayOut writes the digits. Where an item cannot be
 * filled, its opening brace stays in the text as an ordinary character.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/text.h"

namespace Nimbra::Platform::Text {
namespace {

/// Bounds widths and precisions, which may come from a downloaded text.
constexpr int kMaxWidth = 999;
// A picture may ask for more places; LayOut then rounds at 15 and fills up to minDecimals with
// zeros.
constexpr int kMaxDecimals = 15;

/// How to lay out the digits of a number.
struct Layout {
    // One by default, so that 0.5 keeps its leading zero; the picture "#.0" sets 0 here and gives
    // ".5".
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix;
    std::string suffix;
};

/// A long double holds every 64-bit integer exactly. Halves round away from zero.
std::string LayOut(long double number, const Layout& layout) {
    if (layout.percent) number *= 100;
    const int places = std::min(layout.maxDecimals, kMaxDecimals);
    // Scaling first makes one whole number of all the digits, so that rounding carries by itself:
    // 1.999 at two places becomes 200, which splits into "2" and "00".
    const long double scaled = std::round(std::abs(number) * std::pow(10.0L, places));
    // The padding keeps the splits below in range: 0.05 at two places is "5", then "05". Zero
    // starts from no digits at all, so that a minWhole of 0 can leave the whole part empty.
    const std::string digits = PadLeft(scaled == 0 ? "" : fmt::format("{:.0f}", scaled), places, '0');

    std::string whole = PadLeft(digits.substr(0, digits.size() - places), layout.minWhole, '0');
    // Goes from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then one at 1.
    for (int comma = static_cast<int>(whole.size()) - 3; layout.grouped && comma > 0; comma -= 3)
        whole.insert(comma, ",");
    // Trimming drops the optional places and padding restores the required ones: 1.5 under "0.0#"
    // is "50", then "5".
    const std::string decimals = PadRight(TrimEnd(digits.substr(digits.size() - places), "0"), layout.minDecimals, '0');
    // Judged after rounding, so that -0.4 without decimals gives "0" and not "-0".
    const char* sign = number < 0 && scaled != 0 ? "-" : "";
    return sign + layout.prefix + whole + (decimals.empty() ? "" : ".") + decimals + layout.suffix;
}

/// A picture such as "00", "#,##0.0#" or "<s>0</s>".
std::string FormatPicture(long double number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#");
    if (first == std::string_view::npos) return std::string(picture);
    const size_t end = picture.find_last_of("0#") + 1;
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point the start would lie past the end, where substr throws; the minimum makes it
    // an empty view.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return LayOut(number, {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                           .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                           .maxDecimals = static_cast<int>(decimals.size()),
                           .grouped = Contains(whole, ","),
                           .percent = Contains(picture, "%"),
                           .prefix = std::string(picture.substr(0, first)),
                           .suffix = std::string(picture.substr(end))});
}

/// `plain` is the number's text without a pattern.
std::string FormatNumber(long double number, const std::string& plain, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(number)) return plain;
    const std::optional<int> given = ParseInt(pattern.substr(1));
    // "F" and "F2" are codes; a letter followed by anything but a number makes the pattern a
    // picture.
    const bool isStandard = std::isalpha(static_cast<unsigned char>(pattern[0])) && (pattern.size() == 1 || given);
    if (!isStandard) return FormatPicture(number, pattern);

    const int width = std::clamp(given.value_or(1), 1, kMaxWidth);
    const int decimals = std::clamp(given.value_or(2), 0, kMaxDecimals);
    switch (std::toupper(pattern[0])) {
        case 'D':
            return LayOut(number, {.minWhole = width});
        case 'F':
            return LayOut(number, {.minDecimals = decimals, .maxDecimals = decimals});
        case 'N':
            return LayOut(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true});
        case 'P':
            return LayOut(number, {.minDecimals = decimals, .maxDecimals = decimals, .percent = true, .suffix = "%"});
        case 'X': {
            // Works from the integer's text, and a negative one wraps to its 64-bit form. 255
            // gives "00FF" for "X4" and "00ff" for "x4".
            const std::string digits =
                fmt::format("{:0{}x}", static_cast<uint64_t>(ParseLong(plain).value_or(0)), width);
            return pattern[0] == 'X' ? ToUpper(digits) : digits;
        }
        default:
            return plain;
    }
}

/// `item` is what stands between the braces: "index[,width][:pattern]".
std::optional<std::string> FillItem(std::string_view item, std::span<const Argument> arguments) {
    // The leading digit rules out a negative index. In "{0 {1}" the inner brace fails the outer
    // item, and FormatList still reaches "{1}" on its own.
    if (item.empty() || !std::isdigit(static_cast<unsigned char>(item[0])) || Contains(item, "{")) return std::nullopt;
    const std::string_view head = item.substr(0, item.find(':'));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index >= std::ssize(arguments) || !width || *width > kMaxWidth || *width < -kMaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].ToString(item.substr(std::min(head.size() + 1, item.size())));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

// Text ignores the pattern. An alternative added to the variant needs a branch here, or the final
// std::get throws.
std::string Argument::ToString(std::string_view pattern) const {
    if (const auto* number = std::get_if<int64_t>(&value))
        return FormatNumber(*number, std::to_string(*number), pattern);
    if (const auto* number = std::get_if<float>(&value))
        return FormatNumber(*number, fmt::format("{:.7G}", *number), pattern);
    if (const auto* number = std::get_if<double>(&value))
        return FormatNumber(*number, fmt::format("{:.15G}", *number), pattern);
    if (const auto* patterned = std::get_if<Patterned>(&value)) return patterned->format(patterned->object, pattern);
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::span<const Argument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips one brace of the pair; the other is added below from rest, which was taken
            // before this step.
            ++at;
        } else if (const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
            if (const auto filled = FillItem(rest.substr(1, close - 1), arguments)) {
                text += *filled;
                // Lands on the closing brace, which the loop's own step then passes: in "a{0}b"
                // the position goes from 1 to 3 to 4.
                at += close;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    const std::vector<Argument> converted(arguments.begin(), arguments.end());
    return FormatList(pattern, std::span(converted));
}

}  // namespace Nimbra::Platform::Text
