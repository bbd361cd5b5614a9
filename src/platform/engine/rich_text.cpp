/*
 * Cuts a text into tokens, each either a well-formed tag or a run of plain text, and builds nearly
 * every function on that list. The tokens' sources joined together give back the whole text, so a
 * `<` that starts no tag simply stays text. ToHtml replays the tags on a Style and gives each run
 * a span with its complete style, which is why tags need not be nested or balanced.
 */
#include "platform/engine/rich_text.h"

#include <fmt/format.h>

#include <vector>

#include "platform/engine/color.h"
#include "platform/text.h"

namespace Nimbra::Platform::RichText {

namespace {

// In bytes, counting both brackets. It bounds the search for `>` after each `<`.
constexpr size_t kLongestTag = 48;
constexpr float kSmallestSize = 4, kLargestSize = 200;
/// U+2060: invisible, and no tag starts with it.
constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";

enum class Kind { Text, Bold, Italic, Underline, Strike, Color, Size, Sprite };

// `source` is a view into the text being tokenized, so a token must not outlive that text.
struct Token {
    Kind kind = Kind::Text;
    std::string_view source;
    bool closes = false;
    std::string argument;
};

constexpr std::pair<std::string_view, Kind> kTags[] = {
    {"b", Kind::Bold},      {"i", Kind::Italic},  {"u", Kind::Underline},   {"s", Kind::Strike},
    {"color", Kind::Color}, {"size", Kind::Size}, {"sprite", Kind::Sprite}, {"sprite index", Kind::Sprite},
};

// With a base of 20, "150%" gives 30, "+2" gives 22 and "21" gives 21; "1" is raised to 4.
std::optional<float> SizeOf(std::string_view argument, float base) {
    const bool percent = argument.ends_with('%');
    const auto number = Text::ParseFloat(argument.substr(0, argument.size() - percent));
    // A NaN would pass through std::clamp unchanged, so it has to be turned away here.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const bool relative = argument.starts_with('+') || argument.starts_with('-');
    return std::clamp(percent    ? base * *number / 100
                      : relative ? base + *number
                                 : *number,
                      kSmallestSize, kLargestSize);
}

// Style and ToHtml dereference the parsed colour, size and sprite number without a check, and rely
// on this test. The base of 1 is arbitrary: whether SizeOf succeeds depends on the argument alone.
bool IsWellFormed(const Token& tag) {
    if (tag.closes) return tag.argument.empty() && tag.kind != Kind::Sprite;
    if (tag.kind == Kind::Color) return Color::Parse(tag.argument).has_value();
    if (tag.kind == Kind::Size) return SizeOf(tag.argument, 1).has_value();
    if (tag.kind == Kind::Sprite) return Text::ParseInt(tag.argument).value_or(-1) >= 0;
    return tag.argument.empty();
}

/// `text` starts with "<".
std::optional<Token> ReadTag(std::string_view text) {
    const size_t end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) return std::nullopt;
    Token tag{.source = text.substr(0, end + 1), .closes = text[1] == '/'};
    // For "</b>", `end` is 3 and `closes` counts as 1, so this takes one character from position
    // 2: "b".
    std::string inside(text.substr(1 + tag.closes, end - 1 - tag.closes));
    if (inside.starts_with('#')) inside.insert(0, "color=");
    const size_t equals = inside.find('=');
    if (equals != std::string::npos) tag.argument = Text::Trim(inside.substr(equals + 1), "\" ");
    for (const auto& [name, kind] : kTags) {
        // Without an equals sign, `equals` is npos and the whole inside is compared as the name.
        if (Text::EqualsIgnoreCase(name, inside.substr(0, equals))) tag.kind = kind;
    }
    return tag.kind != Kind::Text && IsWellFormed(tag) ? std::optional(tag) : std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        const auto tag = text.front() == '<' ? ReadTag(text) : std::nullopt;
        // The search starts at 1 to step over a `<` that ReadTag refused. Each token thus has at
        // least one byte and the loop ends: "1 < 2" becomes "1 " and "< 2".
        tokens.push_back(tag ? *tag : Token{.source = text.substr(0, text.find('<', 1))});
        text.remove_prefix(tokens.back().source.size());
    }
    return tokens;
}

int VisibleLengthOf(const Token& token) {
    if (token.kind != Kind::Text) return token.kind == Kind::Sprite;
    // Leaves out the joiner that Escape adds. A text token can hold `<` only as its first
    // character, so one look behind that character is enough: an escaped "<b>" has four units and
    // counts as three.
    return Text::Length(token.source) - token.source.substr(1).starts_with(kWordJoiner);
}

// Quotes stay as they are, so the result fits between tags but not inside an attribute.
std::string EscapeHtml(std::string_view text) {
    std::string html;
    for (const char character : text) {
        switch (character) {
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '&':
                html += "&amp;";
                break;
            case '\n':
                html += "<br>";
                break;
            case '\r':
                break;
            default:
                html += character;
        }
    }
    return html;
}

/// The tags that are open at some point of a text.
class Style {
public:
    explicit Style(float baseSize) : baseSize(baseSize) {}

    // Each kind has its own stack, so "<b><i></b>" leaves the italics open, and closing an inner
    // size brings back the outer one. A closing tag with nothing open is ignored.
    void Apply(const Token& tag) {
        auto& arguments = open[tag.kind];
        if (!tag.closes) {
            arguments.push_back(tag.argument);
        } else if (!arguments.empty()) {
            arguments.pop_back();
        }
    }

    // Relative sizes count from the base, not from the enclosing tag: with a base of 20, "150%"
    // inside "<size=40>" is 30.
    long Size() { return std::lround(Is(Kind::Size) ? *SizeOf(open[Kind::Size].back(), baseSize) : baseSize); }

    std::string Css() {
        std::string css = "white-space:pre-wrap;";
        if (Is(Kind::Bold)) css += "font-weight:700;";
        if (Is(Kind::Italic)) css += "font-style:italic;";
        if (Is(Kind::Underline) || Is(Kind::Strike)) {
            // Both lines share one property, because a second text-decoration would replace the
            // first.
            css += fmt::format("text-decoration:{}{};", Is(Kind::Underline) ? " underline" : "",
                               Is(Kind::Strike) ? " line-through" : "");
        }
        if (Is(Kind::Size)) css += fmt::format("font-size:{}px;", Size());
        if (Is(Kind::Color)) {
            const std::string hex = Color::Parse(open[Kind::Color].back())->Hex();
            // Moves the alpha digits to the front: "#11223344" is written as "#44112233".
            css += fmt::format("color:#{}{};", hex.substr(7), hex.substr(1, 6));
        }
        return css;
    }

private:
    bool Is(Kind kind) { return !open[kind].empty(); }

    float baseSize;
    std::map<Kind, std::vector<std::string>> open;
};

}  // namespace

// With the joiner behind `<`, ReadTag finds neither a slash nor a known name there, so the text
// stays text.
std::string Escape(std::string_view text) { return Text::Replace(text, "<", fmt::format("<{}", kWordJoiner)); }

std::string Strip(std::string_view text) {
    std::string stripped;
    for (const auto& token : Tokenize(text)) {
        if (token.kind == Kind::Text) stripped += token.source;
    }
    return stripped;
}

int VisibleLength(std::string_view text) {
    int length = 0;
    for (const auto& token : Tokenize(text)) length += VisibleLengthOf(token);
    return length;
}

std::string Truncate(std::string_view text, int length) {
    std::string kept;
    for (const auto& token : Tokenize(text)) {
        const int visible = VisibleLengthOf(token);
        // Tags have no visible length and are still kept once `length` is used up: "<b>ab</b>c"
        // cut to 2 gives "<b>ab</b>".
        if (visible > length) {
            if (token.kind == Kind::Text && length > 0) {
                // Adds back the joiner that the visible length leaves out. An escaped "<b>" cut to
                // 2 takes three units: `<`, the joiner and "b".
                kept += Text::Substring(token.source, 0, length + Text::Length(token.source) - visible);
            }
            break;
        }
        kept += token.source;
        length -= visible;
    }
    return kept;
}

bool HasTags(std::string_view text) {
    return std::ranges::any_of(Tokenize(text), [](const Token& token) { return token.kind != Kind::Text; });
}

std::string ToHtml(std::string_view text, float fontSize, std::string_view spriteFolderUrl) {
    Style style(fontSize);
    std::string html;
    for (const auto& token : Tokenize(text)) {
        if (token.kind == Kind::Text) {
            html += fmt::format("<span style=\"{}\">{}</span>", style.Css(), EscapeHtml(token.source));
        } else if (token.kind == Kind::Sprite) {
            // The number is printed from the parsed integer, so no other part of the argument gets
            // into the address. The height follows the open size up to 1.4 times the base: at most
            // 28 for a base of 20.
            html +=
                fmt::format("<img src=\"{}/{}.svg\" height=\"{}\" style=\"vertical-align:middle\">", spriteFolderUrl,
                            *Text::ParseInt(token.argument), std::min(style.Size(), std::lround(fontSize * 1.4f)));
        } else {
            style.Apply(token);
        }
    }
    return html;
}

}  // namespace Nimbra::Platform::RichText
