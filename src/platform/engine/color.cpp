/*
 * Converts colours between text and four channels. Parse swaps a known name for its hexadecimal
 * form and reads that like any other code; Hex writes eight digits, which Parse can read back.
 */
#include "platform/engine/color.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/text.h"

namespace Nimbra::Platform {

namespace {

constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
    {"black", "#000000"}, {"blue", "#0000FF"},  {"brown", "#A52A2A"},   {"cyan", "#00FFFF"},   {"gray", "#808080"},
    {"green", "#00FF00"}, {"grey", "#808080"},  {"magenta", "#FF00FF"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
    {"red", "#FF0000"},   {"white", "#FFFFFF"}, {"yellow", "#FFEB04"},
};

// Rounded to the nearest: 0.5 gives 127.5, hence 128.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : kNamed) {
        if (Text::EqualsIgnoreCase(name, text)) return Parse(hex);
    }
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits;
    // The size includes the #, so up to four digits are doubled: "#F80" becomes FF8800, and
    // FF8800FF with the opaque alpha added below.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Stopping before the end means that some character is no hexadecimal digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    return Bytes(packed >> 24, (packed >> 16) & 255, (packed >> 8) & 255, packed & 255);
}

std::string Color::Hex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace Nimbra::Platform
