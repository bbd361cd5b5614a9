/*
 * Builds ordinals and strips characters from text. The patterns are static, so they are compiled
 * once, at the first call.
 */
#include "foundation/formatter.h"

#include "platform/regex.h"

namespace Nimbra {

std::string Formatter::MakeOrdinalNumber(int number) {
    static constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    const int last = number % 10;
    // The tens digit is checked first: 12 and 112 take "th", while 22 takes "nd". A last digit of
    // 0 or 4 to 9 also takes "th".
    const bool regular = number / 10 % 10 == 1 || last < 1 || last > 3;
    return std::to_string(number) + suffixes[regular ? 0 : last];
}

std::string Formatter::RemoveBrackets(std::string_view text) {
    static const Platform::Regex bracket(R"([\[\]])");
    return bracket.Replace(text, "");
}

std::string Formatter::RemoveBlankSpace(std::string_view text) {
    static const Platform::Regex blank(R"([\s])");
    return blank.Replace(text, "");
}

}  // namespace Nimbra
