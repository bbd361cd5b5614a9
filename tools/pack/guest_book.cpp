/*
 * Gathers what the sources say of each guest into one record, then writes the letters, list
 * entries and party comments of each language, the voices and the pictures. The constructor takes
 * the guests from GuestListTable first, because roster, riddle and guest paragraphs only add to a
 * guest that is already there. Emit hands each guest to a GuestPen, which calls back into Phrase
 * and RiddleFor for what is not written by hand. Both choose by the guest's index and the turn or
 * round, never by chance, so a guest gets the same choice each time it is asked for.
 */
#include "pack/guest_book.h"

#include <fmt/format.h>

#include <algorithm>

#include "guests/localization/gen_locale.h"
#include "pack/guest_pen.h"
#include "pack/guest_pictures.h"
#include "platform/regex.h"

namespace Nimbra::Pack {
namespace {

/// Voices are wordless, so a line's beginning stands for all of it.
constexpr size_t kSpokenBytes = 20;

// Parts the line at its first ": " only, so the text may hold more of them: "first: Note: hello"
// gives "first" and "Note: hello".
std::pair<std::string, std::string> SplitLabel(const Line& line) {
    const size_t colon = line.Content.find(": ");
    if (colon == std::string::npos) line.Where.Fail("the line should read \"label: text\"");
    return {line.Content.substr(0, colon), line.Content.substr(colon + 2)};
}

/// The game has letters for this many guests, and stops at an index past them.
constexpr int kGuestCount = Localization::Email::GenLocale::kGuestCount;

std::string TooManyGuests() {
    return fmt::format("the game has letters for {} guests, numbered 0 to {}: a new guest takes the place of another",
                       kGuestCount, kGuestCount - 1);
}

/// A second roster line or label of a guest would silently replace the first.
[[noreturn]] void RefuseRepeat(const Place& place, const std::string& fault, const Place& first) {
    place.Fail(fmt::format("{}, at {}:{}: write each once", fault, first.File, first.Line));
}

using Letters = std::vector<std::pair<std::string, std::string>>;

/// A letter's key, such as "npc.reply.bad.content.2", and the label of the hand-written line that gives it ("2-").
struct LetterName {
    std::string Words;
    std::string Label;
};

// Turns a key back into words for error messages: "npc.reply.bad.content.2" gives "reply to the
// second bad answer" and "2-", and "user.reply.good.title.3" gives "title of the player's third
// good answer" and "3+". It relies on the five parts that GuestPen::Letters writes.
LetterName NameOf(const std::string& key) {
    static constexpr std::array kOrdinals{"first", "second", "third"};
    const Strings parts = Text::Split(key, '.');
    // The first letter has the number 0, and 0 - 1 would wrap to an index far past the ordinals,
    // so it is dealt with before they are read.
    if (parts[2] == "default") return {"first letter", "first"};
    const std::string answer = fmt::format("{} {} answer", kOrdinals.at(std::stoul(parts[4]) - 1), parts[2]);
    const std::string label = parts[4] + (parts[2] == "good" ? "+" : "-");
    if (parts[0] == "npc") return {"reply to the " + answer, label};
    return {fmt::format("{}the player's {}", parts[3] == "title" ? "title of " : "", answer), label};
}

/// The game rates a conversation by the tags of its letters, such as "[P:70]": the guest's reply to each bad answer
/// carries the rating that the conversation ends with there, and the reply to the third good one the best. Without
/// one, the conversation is never rated there; with one elsewhere, it is rated before its end.
void CheckRatingTags(const GuestBook::Guest& guest, size_t language, const Letters& letters) {
    static const Platform::Regex kTag(R"(\[p:[^\]]*\])", Platform::Regex::IgnoreCase);
    static const std::map<std::string, std::string> kRated{{"npc.reply.bad.content.1", "[P:0]"},
                                                           {"npc.reply.bad.content.2", "[P:20]"},
                                                           {"npc.reply.bad.content.3", "[P:70]"},
                                                           {"npc.reply.good.content.3", "[P:100]"}};
    static const std::string kRule =
        "every guest carries four rating tags in every language, which the packer adds: [P:0], [P:20] and [P:70] in "
        "its replies to the bad answers and [P:100] in its reply to the third good one";
    for (const auto& [key, text] : letters) {
        Strings tags;
        for (const auto& tag : kTag.Matches(text)) tags.push_back(tag.Value());
        const auto rated = kRated.find(key);
        // A letter outside kRated must have no tag, and one inside it exactly one, the right one.
        // Case is ignored because the pen writes "[p:20]" for a guest with the habit "lower-case".
        // The pen adds its tag to hand-written replies too, so a tag typed there makes two and is
        // refused.
        if (rated == kRated.end() ? tags.empty() : tags.size() == 1 && Text::EqualsIgnoreCase(tags[0], rated->second))
            continue;
        const auto [words, label] = NameOf(key);
        const auto written = guest.WrittenAt.find(label);
        // A composed letter has no line of its own to point at, so the guest's own place stands
        // in.
        const Place& place = written == guest.WrittenAt.end() ? guest.Where : written->second;
        const std::string whose = fmt::format("{}'s {} {}", guest.Name, kLanguages[language].Name, words);
        if (rated != kRated.end() && tags.empty())
            place.Fail(fmt::format("{} has no {}: {}", whose, rated->second, kRule));
        place.Fail(fmt::format("{} carries {}{}: write no tag by hand, as {}", whose, Text::Join(" ", tags),
                               rated == kRated.end() ? "" : ", where only " + rated->second + " belongs", kRule));
    }
}

std::vector<Wording> Wordings(const Paragraph& paragraph) {
    std::vector<Wording> wordings;
    for (const auto& line : paragraph.Body) wordings.push_back(ParseWording(line.Where, line.Content));
    return wordings;
}

}  // namespace

GuestBook::GuestBook(const Path& folder, const DataTables& tables) {
    for (const auto& [place, cells] : tables.Rows("GuestListTable")) {
        Guest& guest = guests.emplace_back();
        guest.Where = place;
        guest.Name = cells[0];
        guest.Index = place.Number(cells[1]);
        // The index later picks phrases, riddles and colours by remainder, which counts on its not
        // being negative.
        if (guest.Index < 0 || guest.Index >= kGuestCount) place.Fail(TooManyGuests());
    }
    for (const auto& file : SourcesIn(folder, ".guests")) {
        for (const auto& paragraph : ReadParagraphs(file)) {
            if (paragraph.Keyword == "roster") {
                ReadRoster(paragraph);
            } else if (paragraph.Keyword == "phrases") {
                paragraph.Expect(1, {});
                phrases[paragraph.Words[0]] = Wordings(paragraph);
            } else if (paragraph.Keyword == "riddle") {
                ReadRiddle(paragraph);
            } else if (paragraph.Keyword == "guest") {
                ReadGuest(paragraph);
            } else {
                paragraph.Where.Fail("there is no heading " + paragraph.Keyword);
            }
        }
    }
    // This can be told only after the last file, as a roster may stand in any of them. Look
    // doubles as the mark of having been in a roster, so a roster line must name at least one
    // piece after the guest.
    for (const auto& guest : guests) {
        if (guest.Look.empty()) guest.Where.Fail(guest.Name + " is not in a roster");
    }
}

// The reference stays valid while the sources are read, since no guest is added to the vector
// after the table's rows.
GuestBook::Guest& GuestBook::Named(const Place& place, const std::string& name) {
    const auto found = std::ranges::find(guests, name, &Guest::Name);
    if (found == guests.end()) place.Fail("there is no guest " + name);
    return *found;
}

// A line reads "<name> <piece> <piece>: <title>". The pieces keep their order, in which the
// picture is later built up.
void GuestBook::ReadRoster(const Paragraph& paragraph) {
    for (const auto& line : paragraph.Body) {
        const auto [label, title] = SplitLabel(line);
        const Strings words = Text::Split(label, ' ');
        Guest& guest = Named(line.Where, words.front());
        if (!guest.Look.empty()) RefuseRepeat(line.Where, guest.Name + " is in the roster already", guest.Where);
        // From here on, errors about the guest point at the roster line instead of the table row.
        guest.Where = line.Where;
        guest.Look = {words.begin() + 1, words.end()};
        guest.Title = ParseWording(line.Where, title);
    }
}

// A shared riddle is written as question, clue, answer, clue, answer, each clue before the answer
// it speaks for. One with for= is written as question, good answer, bad answer, and has no clues
// of its own.
void GuestBook::ReadRiddle(const Paragraph& paragraph) {
    paragraph.Expect(0, {"for=", "round="});
    const auto lines = Wordings(paragraph);
    const std::string owner = paragraph.Option("for");
    if (lines.size() != (owner.empty() ? 5 : 3)) paragraph.Where.Fail("a riddle has five lines, or with for= three");
    if (owner.empty()) return riddles.push_back({lines[0], {lines[2], lines[4]}, {lines[1], lines[3]}});
    // Rounds are written from 1 and kept from 0, so "round=1" is stored under 0.
    const int round = paragraph.Where.Number(paragraph.Option("round")) - 1;
    WriteOnce(paragraph.Where, owner, "the riddle of round " + paragraph.Option("round"));
    Named(paragraph.Where, owner).OwnRiddles[round] = {lines[0], {lines[1], lines[2]}, {}};
}

// One map serves labels, habits and riddles. The callers keep them apart by their endings or
// wording: "first:", "formal=", "the riddle of round 1".
void GuestBook::WriteOnce(const Place& place, const std::string& guest, const std::string& label) {
    if (const auto [first, isNew] = written.try_emplace({guest, label}, place); !isNew) {
        RefuseRepeat(place, fmt::format("{} of the guest {} is written already", label, guest), first->second);
    }
}

void GuestBook::ReadGuest(const Paragraph& paragraph) {
    static const Platform::Regex labels("^(about|secret|host|arrives|first|[1-3][-+])$");
    paragraph.Expect(1, {"lower-case=", "formal=", "code="});
    Guest& guest = Named(paragraph.Where, paragraph.Words[0]);
    // Must come before the insert below, which would keep the earlier value of a repeated habit
    // without a word.
    for (const auto& [habit, languages] : paragraph.Options) WriteOnce(paragraph.Where, guest.Name, habit + "=");
    guest.Habits.insert(paragraph.Options.begin(), paragraph.Options.end());
    for (const auto& line : paragraph.Body) {
        const auto [label, text] = SplitLabel(line);
        if (!labels.IsMatch(label)) line.Where.Fail("there is no label " + label);
        WriteOnce(line.Where, guest.Name, label + ":");
        // Only the answers, "1-" to "3+", begin with a digit. GuestPen later splits them at this
        // sign into answer and reply, and without it both halves would be the same text.
        if (std::isdigit(label[0]) && !Text::Contains(text, GuestPen::kReplySign))
            line.Where.Fail("an answer needs its reply");
        guest.Written[label] = ParseWording(line.Where, text);
        guest.WrittenAt.insert_or_assign(label, line.Where);
    }
}

const Wording& GuestBook::Phrase(const std::string& kind, const Guest& guest, int turn) const {
    const auto found = phrases.find(kind);
    if (found == phrases.end() || found->second.empty()) guest.Where.Fail("there are no phrases " + kind);
    // Guest 7 with five phrases gets number 3 on turn 1, as (7 + 1) % 5 = 3. Turns that follow one
    // another give different phrases as long as the kind has more than one.
    return found->second[(guest.Index + turn) % found->second.size()];
}

GuestBook::Riddle GuestBook::RiddleFor(const Guest& guest, int round) const {
    // A guest's own riddle is returned as written, with the good answer first, and so skips the
    // swap below.
    if (guest.OwnRiddles.contains(round)) return guest.OwnRiddles.at(round);
    // With fewer riddles than rounds, the division for the stride would give 0 and the remainder
    // by it would be undefined.
    if (riddles.size() < kRounds) guest.Where.Fail("there are too few riddles");
    // Each lap through the riddles takes another stride, so that few guests share all three.
    const size_t lap = guest.Index / riddles.size();
    // The stride is at most a third of the riddles, so a guest never meets the same one twice.
    // With 12 riddles, guest 2 is on lap 0 with stride 1 and gets 2, 3 and 4, while guest 14 is on
    // lap 1 with stride 2 and gets 2, 4 and 6.
    const size_t stride = 1 + lap % (riddles.size() / kRounds);
    Riddle riddle = riddles[(guest.Index + round * stride) % riddles.size()];
    // One bit for each round decides which answer is the good one. Guest 2 on lap 0 has the bits
    // 010, so only the second round is swapped. Answers and clues must be swapped together, or the
    // clue would speak for the wrong answer.
    if (((guest.Index + lap) >> round) & 1) {
        std::swap(riddle.Answers[0], riddle.Answers[1]);
        std::swap(riddle.Clues[0], riddle.Clues[1]);
    }
    return riddle;
}

void GuestBook::EmitTexts(size_t language, Output& output) const {
    std::string letters, entries, comments;
    for (const auto& guest : guests) {
        const GuestPen pen(*this, guest, language);
        const Letters written = pen.Letters();
        CheckRatingTags(guest, language, written);
        for (const auto& [key, text] : written) {
            // Each letter takes one line of the file, so its line feeds are written out as a
            // backslash and an n. Letters are numbered from 0 like the index, but entries and
            // comments from 1.
            letters += fmt::format("{}.{}\t{}\n", guest.Index, key, Text::Replace(text, "\n", "\\n"));
        }
        entries += fmt::format("//{}\n{}\n", guest.Index + 1, pen.Entry());
        comments += fmt::format("//{}\n{}\n", guest.Index + 1, pen.Comment());
    }
    const std::string suffix = kLanguages[language].BundleSuffix;
    output.Add({}, "resources/Email/texts" + suffix + ".txt", {letters});
    output.Add({}, "Text/party" + suffix + "/guest_info.txt", {entries});
    output.Add({}, "resources/Party/comment" + suffix + ".txt", {comments});
}

void GuestBook::Emit(Gallery& gallery, PackJob& job) const {
    // Without guests no file is added at all, not even an empty one.
    if (guests.empty()) return;
    for (size_t language = 0; language < kLanguages.size(); ++language) EmitTexts(language, job.Products);
    for (const auto& guest : guests) {
        // The host line is "<speaker>;<text>". The clip is made once, from the first language, and
        // HostLine keeps the speaker the same in the others.
        const Strings line = Text::Split(GuestPen(*this, guest, 0).HostLine(), ';');
        job.Products.Add(guest.Where, fmt::format("Audio/partyvoice/{}.wav", guest.Index + 1),
                         job.Sounds.Speech(line.front(), line.back().substr(0, kSpokenBytes)));
        EmitGuestPictures(guest, gallery, job.Products);
    }
}

}  // namespace Nimbra::Pack
