/*
 * Orders two texts by walking both in step as code points until a difference decides. Where digits
 * meet digits, the whole runs are compared as numbers; other characters are compared one at a
 * time, letters without regard to case. If one text ends first, it comes first.
 */
#include "foundation/utility/string_as_numeric_comparer.h"

#include <unicode/uchar.h>
#include <algorithm>

#include "platform/text.h"

namespace Nimbra::Utility {

namespace {

using Characters = std::u32string_view;

/// Removes the leading run of digits from `text` and gives it.
Characters TakeDigits(Characters& text) {
    const auto digits = text.substr(0, std::find_if_not(text.begin(), text.end(), u_isdigit) - text.begin());
    text.remove_prefix(digits.size());
    return digits;
}

Characters WithoutLeadingZeros(Characters digits) {
    // A run of nothing but zeros finds no other digit and becomes empty, so it is the smallest
    // value.
    return digits.substr(std::min(digits.find_first_not_of(U'0'), digits.size()));
}

int CompareNumbers(Characters x, Characters y) {
    const auto xValue = WithoutLeadingZeros(x);
    const auto yValue = WithoutLeadingZeros(y);
    // Without leading zeros the longer run is the larger number, so runs of any length compare
    // without conversion or overflow.
    if (xValue.size() != yValue.size()) return xValue.size() < yValue.size() ? -1 : 1;
    if (const int order = xValue.compare(yValue)) return order;
    // For equal values the run with more leading zeros comes first: "007" against "7" gives 1 - 3
    // = -2.
    return static_cast<int>(y.size()) - static_cast<int>(x.size());
}

/// Digits come first and letters last. At most one of the two is a digit.
int CompareCharacters(UChar32 x, UChar32 y) {
    if (u_isdigit(x) || u_isdigit(y)) return u_isdigit(x) ? -1 : 1;
    if (u_isalpha(x) != u_isalpha(y)) return u_isalpha(x) ? 1 : -1;
    return u_isalpha(x) ? u_tolower(x) - u_tolower(y) : x - y;
}

}  // namespace

int StringAsNumericComparer::Compare(std::string_view x, std::string_view y) {
    const auto xText = Platform::Text::ToCodePoints(x);
    const auto yText = Platform::Text::ToCodePoints(y);
    Characters left = xText;
    Characters right = yText;
    // Only at the very start do symbols go before digits; further on, CompareCharacters puts
    // digits first.
    if (!left.empty() && !right.empty() && u_isalnum(left[0]) != u_isalnum(right[0]))
        return u_isalnum(left[0]) ? 1 : -1;

    while (!left.empty() && !right.empty()) {
        if (u_isdigit(left[0]) && u_isdigit(right[0])) {
            if (const int order = CompareNumbers(TakeDigits(left), TakeDigits(right))) return order;
            continue;
        }
        if (const int order = CompareCharacters(left[0], right[0])) return order;
        left.remove_prefix(1);
        right.remove_prefix(1);
    }
    // If only the left text has ended this is 0 - 1 = -1; if both have, it is 0.
    return right.empty() - left.empty();
}

}  // namespace Nimbra::Utility
