#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// Operations on UTF-8 text. Positions and lengths count UTF-16 units.
namespace Nimbra::Platform::Text {

/// One value for Format: a text, a number, an enum (as its number), a truth value ("True", "False"), an optional
/// (empty when absent), or anything with ToString() and Format(pattern), such as a DateTime.
class Argument {
public:
    template <typename T>
    Argument(const T& source) {
        if constexpr (std::same_as<T, bool>) {
            value = std::string(source ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            value = std::string(1, source);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<int64_t>(source);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = source;
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            value = std::string(std::string_view(source));
        } else if constexpr (requires { source.has_value(); }) {
            if (source) *this = Argument(*source);
        } else {
            value = Patterned{&source, [](const void* object, std::string_view pattern) {
                                  const T& typed = *static_cast<const T*>(object);
                                  return pattern.empty() ? typed.ToString() : typed.Format(pattern);
                              }};
        }
    }

    /// `pattern` is what follows the colon of a format item: "D2", "N0", "F1", "X2", "00", "0.##", "#,##0".
    std::string ToString(std::string_view pattern = {}) const;

private:
    struct Patterned {
        const void* object;
        std::string (*format)(const void*, std::string_view);
    };
    std::variant<std::string, int64_t, float, double, Patterned> value;
};

/// Fills the items "{0}", "{1,5}" and "{0:D2}". "{{" and "}}" give one brace; a stray brace or an item without an
/// argument stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const Argument> arguments);
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::initializer_list<Argument> list{Argument(arguments)...};
    return FormatList(pattern, std::span(list.begin(), list.size()));
}

/// One value as Format shows it: ToString(7, "D2") is "07", ToString(0.5f) is "0.5".
template <typename T>
std::string ToString(const T& value, std::string_view pattern = {}) {
    return Argument(value).ToString(pattern);
}

/// Without `characters`, these remove Unicode white space.
/// A share such as 0.3 as a whole percentage, written as a language such as "es-ES" writes it: "30%", or "30 %".
std::string Percent(double share, std::string_view language);

std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});
/// Empty, or white space only.
bool IsBlank(std::string_view text);

enum class Empties { Keep, Remove };
/// An empty text gives one empty piece, unless empties are removed.
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
/// Splits at every one of the ASCII `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties = Empties::Keep);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view part);
bool EndsWith(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view part);
bool EndsWithIgnoreCase(std::string_view text, std::string_view part);

/// The same in every language, one character for one.
std::string ToLower(std::string_view text);
/// Whether `ToLower(text) == lowered`, without building the lowered text.
bool LowersTo(std::string_view text, std::string_view lowered);
std::string ToUpper(std::string_view text);

int Length(std::string_view text);
/// The range is clamped to the text; a negative count takes the rest. Half of a surrogate pair is left out.
std::string Substring(std::string_view text, int start, int count = -1);
/// -1 when `part` does not occur.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);
/// The text without a leading byte order mark.
std::string_view WithoutBom(std::string_view text);

/// These allow surrounding white space and a sign, and give nothing for anything else or a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Dictionary order ("a" < "B" < "c"): negative, zero or positive.
int Compare(std::string_view left, std::string_view right);
/// Order of UTF-16 units: negative, zero or positive.
int CompareOrdinal(std::string_view left, std::string_view right);

}  // namespace Nimbra::Platform::Text
