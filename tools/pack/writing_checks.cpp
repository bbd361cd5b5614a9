#include "pack/writing_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "script_engine/config/chat_constants.h"

namespace Nimbra::Pack {
namespace {

namespace Syntax = Config::Constants::CHAT::COMMAND_SYNTAX;

/// Letters of other scripts that a keyboard or a copy puts in place of Latin ones.
const std::map<char32_t, char> kLookAlikes{
    {U'\u0430', 'a'}, {U'\u0435', 'e'}, {U'\u043A', 'k'}, {U'\u043E', 'o'}, {U'\u0440', 'p'}, {U'\u0441', 'c'},
    {U'\u0443', 'y'}, {U'\u0445', 'x'}, {U'\u0455', 's'}, {U'\u0456', 'i'}, {U'\u0458', 'j'}, {U'\u04BB', 'h'},
    {U'\u0501', 'd'}, {U'\u051B', 'q'}, {U'\u051D', 'w'}, {U'\u0261', 'g'}, {U'\u0410', 'A'}, {U'\u0412', 'B'},
    {U'\u0415', 'E'}, {U'\u041A', 'K'}, {U'\u041C', 'M'}, {U'\u041D', 'H'}, {U'\u041E', 'O'}, {U'\u0420', 'P'},
    {U'\u0421', 'C'}, {U'\u0422', 'T'}, {U'\u0423', 'Y'}, {U'\u0425', 'X'}, {U'\u0405', 'S'}, {U'\u0406', 'I'},
    {U'\u0408', 'J'}, {U'\u03B1', 'a'}, {U'\u03B9', 'i'}, {U'\u03BA', 'k'}, {U'\u03BD', 'v'}, {U'\u03BF', 'o'},
    {U'\u03C1', 'p'}, {U'\u03C5', 'u'}, {U'\u0391', 'A'}, {U'\u0392', 'B'}, {U'\u0395', 'E'}, {U'\u0396', 'Z'},
    {U'\u0397', 'H'}, {U'\u0399', 'I'}, {U'\u039A', 'K'}, {U'\u039C', 'M'}, {U'\u039D', 'N'}, {U'\u039F', 'O'},
    {U'\u03A1', 'P'}, {U'\u03A4', 'T'}, {U'\u03A5', 'Y'}, {U'\u03A7', 'X'},
};

/// A character of a text that is not ASCII, where it is and how long.
struct Character {
    size_t At = 0;
    size_t Length = 0;
    char32_t Code = 0;
};

/// The character that begins at `at`, which the file's check has found to be well formed UTF-8.
Character CharacterAt(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t follower = 1; follower < length && at + follower < text.size(); ++follower) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + follower]) & 0x3F);
    }
    return {at, length, code};
}

std::optional<Character> FirstOutsideAscii(std::string_view text) {
    const auto found = std::ranges::find_if(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (found == text.end()) return std::nullopt;
    return CharacterAt(text, static_cast<size_t>(found - text.begin()));
}

/// The full-width forms stand for ASCII too.
std::optional<char> LatinFor(char32_t code) {
    if (code >= U'\uFF01' && code <= U'\uFF5E') return static_cast<char>(code - U'\uFF01' + '!');
    const auto found = kLookAlikes.find(code);
    if (found == kLookAlikes.end()) return std::nullopt;
    return found->second;
}

/// The text with each look-alike in Latin.
std::string Latinised(std::string_view text) {
    std::string latin;
    for (size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        const auto letter = LatinFor(character.Code);
        latin += letter ? std::string(1, *letter) : std::string(text.substr(at, character.Length));
        at += character.Length;
    }
    return latin;
}

/// Shows the character and its code point, then the Latin letter that it only looks like and the text in Latin
/// letters, or for a character without a look-alike `otherwise`.
std::string Stranger(std::string_view text, const Character& character, const std::string& otherwise) {
    const auto letter = LatinFor(character.Code);
    const std::string shown = fmt::format("\"{}\" (U+{:04X})", text.substr(character.At, character.Length),
                                          static_cast<uint32_t>(character.Code));
    if (!letter) return fmt::format("{}, which {}", shown, otherwise);
    return fmt::format("{}, which only looks like {}: write \"{}\"", shown, *letter, Latinised(text));
}

/// The game fills in the player's name for "{0}" and leaves any other stand-in as it stands.
void CheckStandIns(const Place& place, const std::string& text) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        if (text.compare(open, 3, "{0}") == 0) continue;
        const size_t close = text.find('}', open);
        const std::string standIn = text.substr(open, close == std::string::npos ? 3 : close - open + 1);
        place.Fail(fmt::format("\"{}\" would be shown as it stands: the player's name is {{0}}", standIn));
    }
}

/// A part that is opened and not closed runs on to the line's end.
void CheckPairs(const Place& place, const std::string& text, const char* language) {
    static const std::pair<const char*, const char*> kPairs[]{{Syntax::BOLD_OPEN, "bold"},
                                                              {Syntax::LARGE_OPEN, "large"}};
    for (const auto& [open, name] : kPairs) {
        const std::string close = "[/" + std::string(open).substr(1);
        bool inside = false;
        for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
            if (text.compare(at, close.size(), close) == 0) {
                if (!inside) {
                    place.Fail(fmt::format("the {} text closes a {} part with {} that it never opened with {}",
                                           language, name, close, open));
                }
                inside = false;
            } else if (text.compare(at, std::string_view(open).size(), open) == 0) {
                if (inside) {
                    place.Fail(fmt::format("the {} text opens {} twice: end the first {} part with {}", language, open,
                                           name, close));
                }
                inside = true;
            }
        }
        if (inside) {
            place.Fail(fmt::format("the {} text opens {} and does not close it: end the {} part with {}", language,
                                   open, name, close));
        }
    }
}

/// The keywords of the game's script language, as the game spells them.
const Strings& Keywords() {
    static const Strings keywords{
        Syntax::TIME,       Syntax::TIME_OFF, Syntax::TIME_ON,   Syntax::BGM,   Syntax::PHONE_BG,
        Syntax::BACKGROUND, Syntax::DELAY,    Syntax::GAME_OVER, Syntax::PLUS,  Syntax::MINUS,
        Syntax::IMG,        Syntax::ICON,     Syntax::EMOTICON,  Syntax::ADD,   Syntax::MSG,
        Syntax::VN_START,   Syntax::VN_END,   Syntax::SFX,       Syntax::ANI,   Syntax::BRANCH,
        Syntax::TRIGGER,    Syntax::FADE_OUT, Syntax::FADE_IN,   Syntax::HEART, Syntax::PLAY_GOODENDING_MOVIE};
    return keywords;
}

void CheckCommand(const ScriptLine& line) {
    const std::string& content = line.Content[0];
    const std::string command = content.substr(line.Speaker.empty() ? 0 : line.Speaker.size() + 1);
    const std::string first = command.substr(0, command.find(" | "));
    // The game reads the whole line as one command, whatever the language.
    if (first != command) {
        line.Where.Fail(fmt::format("a command is written once, for every language: write \"{}\" alone", first));
    }
    const auto& keywords = Keywords();
    const auto spelt = std::ranges::find_if(
        keywords, [&](const std::string& keyword) { return Text::EqualsIgnoreCase(keyword, line.Command); });
    if (spelt == keywords.end() || *spelt == line.Command) return;
    line.Where.Fail(fmt::format("the game knows no command {}: write [{}{}", line.Command, *spelt,
                                first.substr(1 + line.Command.size())));
}

/// Written between the letters of a code, these cannot be seen.
bool IsInvisible(char32_t code) {
    return (code >= U'\u200B' && code <= U'\u200D') || code == U'\u2060' || code == U'\uFEFF';
}

/// Signs and a code with a letter that is not Latin, or cannot be seen, such as "++у": the game takes them for words
/// of the answer, and they count for nobody.
std::optional<Character> StrangerInHearts(std::string_view word) {
    const size_t code = word.find_first_not_of("+-0123456789");
    if (code == 0 || code == std::string_view::npos) return std::nullopt;
    std::optional<Character> stranger;
    for (size_t at = code; at < word.size();) {
        const Character character = CharacterAt(word, at);
        const auto letter = LatinFor(character.Code);
        const bool latin = character.Length == 1 && std::isalpha(static_cast<unsigned char>(word[at]));
        if (!latin && !(letter && std::isalpha(static_cast<unsigned char>(*letter))) && !IsInvisible(character.Code))
            return std::nullopt;
        if (!latin && !stranger) stranger = Character{at, character.Length, character.Code};
        at += character.Length;
    }
    return stranger;
}

void CheckHearts(const ScriptLine& line) {
    for (const auto& text : line.Content) {
        const std::string last = text.substr(text.find_last_of(" ;") + 1);
        if (const auto character = StrangerInHearts(last)) {
            line.Where.Fail(fmt::format("the hearts \"{}\" hold {}", last,
                                        Stranger(last, *character, "cannot be seen: write \"++y\"")));
        }
    }
}

void CheckNotice(const ScriptLine& line, const LanguageTables& texts) {
    for (const char* notice : {Syntax::NOTIFICATION_IN, Syntax::NOTIFICATION_OUT}) {
        const std::string prefix = std::string(notice) + ";";
        if (!line.Content[0].starts_with(prefix)) continue;
        const std::string code = line.Content[0].substr(prefix.size());
        if (code == "player" || texts.Has("name." + code)) return;
        line.Where.Fail(NoMember(code, texts, "write in and out with a code, such as in y, or in you"));
    }
}

}  // namespace

std::string NoMember(const std::string& code, const LanguageTables& texts, const std::string& advice) {
    return fmt::format("there is no member {}: {}{}the members are {} (a new one needs a text name.{})", code, advice,
                       advice.empty() ? "" : "; ", Text::Join(" ", texts.KeysAfter("name.")), code);
}

void CheckWriting(const ScriptLine& line, const LanguageTables& texts) {
    if (!line.Command.empty()) return CheckCommand(line);
    CheckNotice(line, texts);
    if (line.Content[0].starts_with(Syntax::SELECT)) CheckHearts(line);
    for (size_t language = 0; language < line.Content.size(); ++language) {
        CheckStandIns(line.Where, line.Content[language]);
        CheckPairs(line.Where, line.Content[language], kLanguages[language].Name);
    }
}

void CheckInterfaceText(const Place& place, const std::string& key, const Wording& wording) {
    if (const auto character = FirstOutsideAscii(key)) {
        place.Fail(fmt::format("the key {} holds {}", key,
                               Stranger(key, *character, "is no Latin letter: write keys in Latin letters")));
    }
    for (size_t language = 0; language < wording.size(); ++language) {
        const std::string& text = wording[language];
        if (std::ranges::count(text, '"') % 2 == 0) continue;
        place.Fail(fmt::format(
            "the {} text of {} opens a quote that it does not close, and the game would show {}: close the quote, "
            "or leave it out, since a TAB parts the texts",
            kLanguages[language].Name, key, text));
    }
}

}  // namespace Nimbra::Pack
