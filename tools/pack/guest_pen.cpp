/*
 * Composes the texts of one guest in one language, taking a hand-written line where there is one
 * and a phrase or riddle of the GuestBook elsewhere. Letters walks the rounds: ExchangeOf gives
 * the answer and its reply, FromPlayer and FromGuest dress them as letters, and Tag adds the
 * rating.
 */
#include "pack/guest_pen.h"

#include <fmt/format.h>

namespace Nimbra::Pack {
namespace {

constexpr int kLastRound = GuestBook::kRounds - 1;
// By round, from 0. These and kBestRating must agree with the tags that guest_book.cpp expects, or
// each guest would be refused.
constexpr std::array kRatingAfterBadAnswer{0, 20, 70};
/// The phrases of the kind "host" have a line for each of them.
constexpr int kHosts = 5;
constexpr int kBestRating = 100;

}  // namespace

// The suffix is looked for without its first character, so "_sp" is found in a habit's value as
// "sp".
bool GuestPen::Has(const std::string& habit) const {
    const auto found = guest.Habits.find(habit);
    return found != guest.Habits.end() && Text::Contains(found->second, kLanguages[language].BundleSuffix + 1);
}

// Gives an empty text both for a label that is not there and for a language left empty, so callers
// need only one test.
std::string GuestPen::Written(const std::string& label) const {
    const auto found = guest.Written.find(label);
    return found == guest.Written.end() ? "" : Text::Replace(found->second[language], "\\n", "\n");
}

// Marks such as "$answer" and "{0}" are left in place for FromPlayer and Letters to fill.
std::string GuestPen::Phrase(const std::string& kind, int turn) const {
    const std::string phrase = Text::Replace(book.Phrase(kind, guest, turn)[language], "$title", guest.Title[language]);
    return Text::Replace(Text::Replace(phrase, "$name", guest.Name), "\\n", "\n");
}

std::string GuestPen::Line(const std::string& label) const {
    const std::string written = Written(label);
    return written.empty() ? Phrase(label) : written;
}

std::string GuestPen::HostLine() const {
    if (!guest.Written.contains("host") || !Written("host").empty()) return Line("host");
    // The line is written by hand, but not in this language. The speaker is taken from the first
    // language, with its ";" so that "Ann" does not match "Anna;".
    const std::string speaker = Text::Split(guest.Written.at("host").front(), ';').front() + ";";
    for (int turn = 0; turn < kHosts; ++turn) {
        if (const auto line = Phrase("host", turn); line.starts_with(speaker)) return line;
    }
    guest.Where.Fail("no host phrase begins with " + speaker);
}

std::string GuestPen::Ask(int round) const {
    const auto riddle = book.RiddleFor(guest, round);
    // A guest's own riddle has no clue, and the trim then takes off the line feed left in front.
    return Text::Trim(riddle.Clues[0][language] + "\n" + riddle.Question[language]);
}

GuestPen::Exchange GuestPen::ExchangeOf(int round, bool good) const {
    // A hand-written reply also takes the place of the next question, which is added only to
    // composed replies.
    if (const auto written = Written(fmt::format("{}{}", round + 1, good ? '+' : '-')); !written.empty()) {
        const Strings halves = Text::Split(written, kReplySign);
        return {halves.front(), halves.back()};
    }
    const std::string answer = book.RiddleFor(guest, round).Answers[good ? 0 : 1][language];
    if (!good) return {answer, Phrase(fmt::format("put-off-{}", round + 1))};
    return {answer, round == kLastRound ? Phrase("accepts") : Phrase("pleased", round) + "\n\n" + Ask(round + 1)};
}

// With the habit "code" the letter becomes a small program, one say() for each line that is not
// empty, without greeting or title.
std::string GuestPen::FromGuest(const std::string& body, int turn) const {
    if (!Has("code")) return fmt::format("{}\n\n{}\n\n{}\n", Phrase("greeting"), body, guest.Title[language]);
    std::string program = fmt::format("void reply() {{\n    printf(\"#%d\", {});\n", turn);
    for (const auto& line : Text::Split(body, '\n', Text::Empties::Remove))
        program += fmt::format("    say(\"{}\");\n", line);
    return program + "}\n";
}

std::string GuestPen::FromPlayer(const std::string& answer, int round) const {
    return Text::Replace(Phrase("answer", round), "$answer", answer) + "\n";
}

/// Empty where the conversation goes on.
std::string GuestPen::Tag(int round, bool good) const {
    // A good answer before the last round leads on to the next question, so no rating falls due.
    if (good && round < kLastRound) return "";
    return fmt::format("[{}:{}]", Has("lower-case") ? 'p' : 'P', good ? kBestRating : kRatingAfterBadAnswer[round]);
}

std::vector<std::pair<std::string, std::string>> GuestPen::Letters() const {
    const std::string first = Written("first");
    std::vector<std::pair<std::string, std::string>> letters{
        {"npc.reply.default.content.0", FromGuest(first.empty() ? Phrase("opening") + "\n\n" + Ask(0) : first, 0)}};
    const bool titlesEndInLineFeed = kLanguages[language].BundleSuffix == std::string_view("_sp");
    for (int round = 0; round < GuestBook::kRounds; ++round) {
        for (const bool good : {true, false}) {
            const auto [answer, reply] = ExchangeOf(round, good);
            const std::string fromPlayer = FromPlayer(answer, round);
            const std::string fromGuest = FromGuest(reply, round + 1) + Tag(round, good);

            const char* branch = good ? "good" : "bad";
            letters.emplace_back(fmt::format("user.reply.{}.title.{}", branch, round + 1),
                                 answer + (titlesEndInLineFeed ? "\n" : ""));
            letters.emplace_back(fmt::format("user.reply.{}.content.{}", branch, round + 1), fromPlayer);
            letters.emplace_back(fmt::format("npc.reply.{}.content.{}", branch, round + 1), fromGuest);
        }
    }
    if (Has("formal")) {
        // Done last, so that it reaches hand-written and composed letters alike.
        for (auto& [key, text] : letters) text = Text::Replace(text, "{0}", Phrase("formal-address"));
    }
    return letters;
}

std::string GuestPen::Entry() const { return fmt::format("{}\\{}\\{}", Line("about"), Line("secret"), HostLine()); }

std::string GuestPen::Comment() const { return guest.Title[language] + ":" + Line("arrives"); }

}  // namespace Nimbra::Pack
