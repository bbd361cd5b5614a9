/*
 * Cuts a command line into words and reads them as text, numbers or durations. The words are
 * stored with their quotes and escapes, and Unquote strips these only when text is asked for, so a
 * raw word can still be split again outside its quotes.
 */
#include "drive/arguments.h"

#include "drive/failure.h"
#include "platform/engine/frame.h"
#include "platform/text.h"

namespace Nimbra::Drive {

Arguments::Arguments(std::string_view line) : words(Split(Platform::Text::Trim(line), ' ')) {
    // The split comes first, so a quoted "#1" survives: its word starts with the quote.
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); }),
                words.end());
}

const std::string& Arguments::Raw(size_t index) const {
    // Text, Number and Duration all fetch their word through this check.
    if (index >= words.size()) throw Failure("the command needs more arguments");
    return words[index];
}

double Arguments::Number(size_t index) const {
    const auto number = Platform::Text::ParseDouble(Raw(index));
    if (!number) throw Failure("{} is no number", Raw(index));
    return *number;
}

double Arguments::Duration(size_t index) const {
    constexpr std::pair<char, double> kUnits[] = {
        {'f', 1.0 / Platform::Frame::kPerSecond}, {'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& word = Raw(index);
    // "5m" gives 5 and the unit m, so 300 seconds. "90" gives 9 and the unit 0, which matches
    // nothing and fails.
    const auto number = Platform::Text::ParseDouble(word.substr(0, word.size() - 1));
    for (const auto& [letter, seconds] : kUnits) {
        if (number && word.ends_with(letter)) return *number * seconds;
    }
    throw Failure("{} is no duration", word);
}

Arguments Arguments::After(size_t count) const {
    Arguments rest = *this;
    // A count beyond the end leaves no words instead of running past them.
    rest.words.erase(rest.words.begin(), rest.words.begin() + static_cast<long>(std::min(count, words.size())));
    return rest;
}

std::vector<std::string> Arguments::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false, escaped = false;
    for (const char character : text) {
        if (character == '"' && !escaped) quoted = !quoted;
        // A backslash that is itself escaped escapes nothing, so a quote after two backslashes
        // still closes.
        escaped = character == '\\' && !escaped;
        if (character == separator && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    // Repeated separators leave empty pieces. A quoted empty text stays, as its two quotes are
    // still in it.
    std::erase(pieces, "");
    return pieces;
}

std::string Arguments::Unquote(std::string_view word) {
    std::string text;
    for (size_t at = 0; at < word.size(); ++at) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (word[at] == '\\' && at + 1 < word.size()) {
            text += word[++at] == 'n' ? '\n' : word[at];
        } else if (word[at] != '"') {
            text += word[at];
        }
    }
    return text;
}

}  // namespace Nimbra::Drive
