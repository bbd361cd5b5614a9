/*
 * Reads one section in a single forward pass and appends script lines to it. ParseLine takes an
 * optional pinned number and audience mark off the front of `rest`, then picks a handler by what
 * is left. Handlers that produce a line end in Add, which stamps it with the number, depth,
 * audience and stage held in the parser at that moment, so the order in which a handler changes
 * these fields and calls Add matters. A stack of open blocks ties answers, the lines under them
 * and the closing end together. The first error throws, naming a source line.
 */
#include "pack/section.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "foundation/config/route_constants.h"

#include "pack/spelling.h"
#include "platform/regex.h"

namespace Nimbra::Pack {
namespace {

using Audience = ScriptLine::Audience;
using Stage = ScriptLine::Stage;

/// Lines are counted below this number; those from it on are given by hand. An answer's hearts are numbered down from
/// the number below it, apart from the counted lines, so that changing them moves no other line's id.
constexpr int kFirstPinnedNumber = 500;
// A pinned id lies from 500 up to this number, both included.
constexpr int kLastNumber = 999;

/// The words that open a paragraph of a story file.
const std::set<std::string> kHeadings{"script", "room",      "calls", "call",  "texts", "text",
                                      "lines",  "greetings", "talk",  "route", "day",   "ending"};

constexpr char kChoiceNotClosed[] = "this choice is not closed: write end below its last answer's lines";

/// What these do needs a player in the room.
const std::set<std::string> kPresentCommands{"PLUS", "MINUS", "MSG", "Add", "TRIGGER"};

// Good for one section: the counters, ids and open blocks are not reset, so ParseSection makes a
// fresh parser for each call.
class SectionParser {
public:
    Section Parse(const std::vector<Line>& body) {
        lines = &body;
        // `next` already names the following line while ParseLine runs; RefuseLineOutsideAnswer
        // starts its search for the end from there.
        for (next = 0; next < body.size();) ParseLine(body[next++]);
        // The innermost open block is the one reported, at the line where it began.
        if (!open.empty()) {
            open.back().Where.Fail(open.back().Answers
                                       ? kChoiceNotClosed
                                       : "this novel block is not closed: write end below its last line");
        }
        return std::move(section);
    }

private:
    /// A choice, or a novel block when it has no answers.
    struct Block {
        // For a choice this stays the line of its first answer, as later answers reuse the block.
        Place Where;
        size_t Indent;
        int Answers;
    };

    void ParseLine(const Line& line) {
        place = line.Where;
        // The line must hold more than blanks, as substr throws when given npos. A tab counts as
        // one column, like a space.
        indent = line.Content.find_first_not_of(" \t");
        rest = line.Content.substr(indent);
        pinned.reset();
        if (Take("@")) pinned = TakePinnedNumber();
        // A copy, because the two numberings advance apart: hearts take a former position after a
        // pinned answer, but never a pinned one.
        formerPinned = pinned;
        // The number stands before the mark, as in "@500 * text". A handler may still replace the
        // audience chosen here.
        audience = Take("* ") ? Audience::Present : Take("~ ") ? Audience::Absent : Audience::Everyone;

        if (Take("title ")) {
            section.Title = ParseWording(place, rest);
        } else if (rest == "story" || rest.starts_with("story ")) {
            BeginStory();
        } else if (rest == "novel") {
            // A block can start only from Chat, so novel blocks do not nest, though one may stand
            // under an answer.
            if (stage != Stage::Chat) place.Fail("a novel block cannot begin inside another, or in a story part");
            // Added before the stage changes, so the opening command belongs to Chat. CloseBlock
            // adds [VN_END] before it leaves Novel, so that one belongs to the block.
            AddCommand("[VN_START]");
            open.push_back({place, indent, 0});
            stage = Stage::Novel;
        } else if (rest == "end") {
            CloseBlock();
        } else if (Take("? ")) {
            AddAnswer();
        } else {
            AddPlainLine();
        }
    }

    bool Take(std::string_view prefix) {
        if (!rest.starts_with(prefix)) return false;
        rest.erase(0, prefix.size());
        return true;
    }

    int TakePinnedNumber() {
        const std::string digits = rest.substr(0, rest.find(' '));
        const auto number = Text::ParseInt(digits);
        // The digits must be followed by a space, so "@500" with nothing after it is as malformed
        // as "@499 text".
        if (!number || *number < kFirstPinnedNumber || *number > kLastNumber || !Take(digits + " ")) {
            place.Fail(fmt::format("malformed line id: write @{} to @{}", kFirstPinnedNumber, kLastNumber));
        }
        return *number;
    }

    void BeginStory() {
        if (section.HasStory || !open.empty()) place.Fail("a room has one story part, outside its choices and blocks");
        // A closed novel block has left at least its [VN_END] marked Novel, so even an empty one
        // is found here.
        for (const auto& line : section.Lines) {
            if (line.Part == Stage::Novel) place.Fail("a room with a novel block cannot also have a story part");
        }
        if (Take("story ")) section.StoryTitle = ParseWording(place, rest);
        section.HasStory = true;
        stage = Stage::Story;
    }

    void CloseBlock() {
        if (open.empty()) place.Fail("\"end\" closes nothing");
        const bool isChoice = open.back().Answers > 0;
        // Popped before the closing line is added, so that SelectEnd gets the depth of the answers
        // and not of the lines under them. The indent of end plays no part: it closes the
        // innermost block.
        open.pop_back();
        if (isChoice) {
            audience = Audience::Present;
            Add(Untranslated("SelectEnd"));
        } else {
            AddCommand("[VN_END]");
            stage = Stage::Chat;
        }
    }

    void AddAnswer() {
        static const Platform::Regex reward(R"( (\++|-+)([0-9]*)([a-z]+)$)");
        Strings hearts;
        // Hearts come off the right end one at a time and each goes in front of those already
        // found, so they keep their written order.
        while (const auto match = reward.Match(rest)) {
            const bool plus = (*match)[1][0] == '+';
            CheckHeartCode((*match)[3], plus);
            const std::string command = fmt::format("[{};{}]", plus ? "PLUS" : "MINUS", (*match)[3]);
            // Digits win over the count of signs: "++xy" gives two commands and "+3xy" gives
            // three.
            const size_t count = (*match)[2].empty() ? (*match)[1].size() : place.Number((*match)[2]);
            hearts.insert(hearts.begin(), count, command);
            rest.resize(rest.size() - match->Value().size());
        }
        Block choice{place, indent, 0};
        // An answer no deeper than the open choice is its next answer; a deeper one starts a
        // nested choice. The choice is off the stack while the answer itself is added, so an
        // outermost answer has depth 1 and the lines after it, hearts included, have depth 2.
        if (!open.empty() && open.back().Answers > 0 && indent <= open.back().Indent) {
            choice = open.back();
            open.pop_back();
        }
        ++choice.Answers;
        audience = Audience::Present;
        // Runs once the well-formed hearts are cut off, so whatever still looks like hearts is
        // misplaced or misspelt. In "Yes +xy | Ja" the loop above finds nothing at the end, and
        // the first piece is caught here.
        for (const auto& text : Text::Split(rest, " | ")) RefuseLooseHearts(text);
        Add(Prefixed(fmt::format("Select0{};", choice.Answers), ParseWording(place, rest)));
        open.push_back(choice);
        for (const auto& heart : hearts) AddCommand(heart, {}, true);
    }

    /// An unknown code would be packed and then count for nobody.
    void CheckHeartCode(const std::string& code, bool plus) const {
        namespace Names = Config::Constants::NAMES;
        if (std::ranges::count(Names::HEART_CODES, code) || (plus && code == Names::JUDGE)) return;
        place.Fail(fmt::format("there is no heart code {}: an answer's hearts go to {}, or to +{}", code,
                               Text::Join(" ", Names::HEART_CODES), Names::JUDGE));
    }

    /// Hearts written with spaces inside, in capitals or before the last translation would be shown as words of the
    /// answer, and count for nobody.
    void RefuseLooseHearts(const std::string& text) const {
        namespace Names = Config::Constants::NAMES;
        // The lookbehind keeps a hyphen inside a word, as in "well-known", from being read as a
        // sign.
        static const Platform::Regex tail(R"((?<![A-Za-z0-9+\-])((?:[+-][+\-\s]*[0-9]*\s*[A-Za-z]+\s*)+)$)");
        static const Platform::Regex sign(R"([+-][+\-\s]*([0-9]*)\s*([A-Za-z]+))");
        const auto loose = tail.Match(text);
        if (!loose) return;
        const auto hearts = sign.Matches((*loose)[1]);
        // "Plan - OK" ends in words: a single sign, a space and no heart code.
        const auto isHeart = [](const Platform::Regex::Result& heart) {
            // One of three tests is enough: a known code in any case, no blank inside, or more
            // than one sign. With an unknown code zz, "- zz" passes as words but "+zz" does not.
            const std::string code = Text::ToLower(heart[2]);
            return std::ranges::count(Names::HEART_CODES, code) || code == Names::JUDGE ||
                   heart.Value().find_first_of(" \t") == std::string::npos ||
                   std::ranges::count_if(heart.Value(), [](char c) { return c == '+' || c == '-'; }) > 1;
        };
        if (std::ranges::none_of(hearts, isHeart)) return;
        // A space that looks plain but is not, such as a no-break space, leaves well-written hearts as words.
        static const Platform::Regex gap(R"([\s\x{00AD}\x{200B}-\x{200D}\x{2060}\x{FEFF}]+$)");
        const std::string before = text.substr(0, loose->Offset);
        const auto space = gap.Match(before);
        // Reached by hearts such as "+xy" that are well formed but follow a character other than
        // the plain space that AddAnswer's pattern asks for.
        if (const std::string odd = space ? OddCharacters(space->Value()) : ""; !odd.empty()) {
            place.Fail(fmt::format("the hearts \"{}\" come after {}: write a plain space before them",
                                   Spelled(Text::Trim((*loose)[1])), odd));
        }
        Strings written;
        for (const auto& heart : hearts) {
            std::string signs;
            std::ranges::copy_if(heart.Value(), std::back_inserter(signs), [](char c) { return c == '+' || c == '-'; });
            const std::string code = Text::ToLower(heart[2]);
            CheckHeartCode(code, signs[0] == '+');
            // Builds the spelling to suggest: "+ + XY" becomes "++xy". With digits one sign is
            // kept, so "+ 2 XY" becomes "+2xy".
            written.push_back(signs.substr(0, heart[1].empty() ? signs.size() : 1) + heart[1] + code);
        }
        place.Fail(
            fmt::format("the hearts \"{}\" would be shown as words of the answer: write \"{}\" at its end, after its "
                        "last translation, each sign next to its code in small letters",
                        Spelled(Text::Trim((*loose)[1])), Text::Join(" ", written)));
    }

    void AddPlainLine() {
        // Only the innermost block is looked at, so the lines of a novel block under an answer may
        // have any indent.
        if (!open.empty() && open.back().Answers > 0 && indent <= open.back().Indent) RefuseLineOutsideAnswer();
        if (rest.starts_with('[')) {
            AddCommand(rest);
        } else if (Take("in ")) {
            AddNotice("In");
        } else if (Take("out ")) {
            AddNotice("Out");
        } else if (Take("> ")) {
            Add(ParseWording(place, rest));
        } else {
            AddSpeech();
        }
    }

    /// A line as far left as the answers, before their end: either the line belongs to the last answer, or the choice
    /// should have ended above it.
    [[noreturn]] void RefuseLineOutsideAnswer() const {
        const Block& choice = open.back();
        // Only an end in the same column as the answers counts; one at another indent is passed
        // over, as it may close a nested block.
        const auto end = std::find_if(lines->begin() + next, lines->end(), [&](const Line& later) {
            const size_t at = later.Content.find_first_not_of(" \t");
            return at == choice.Indent && later.Content.substr(at) == "end";
        });
        if (end == lines->end()) choice.Where.Fail(kChoiceNotClosed);
        place.Fail(fmt::format(
            "this line stands as far left as the answers of the choice at line {}, which ends at line {}: indent it "
            "below its answer, or close the choice with end above it",
            choice.Where.Line, end->Where.Line));
    }

    void AddNotice(const char* kind) {
        // "in you" becomes "Notification;In;player" and is marked Present even under a "~ " mark.
        // Any other code is passed on as written.
        const bool player = rest == "you";
        if (player) audience = Audience::Present;
        Add(Untranslated(fmt::format("Notification;{};{}", kind, player ? "player" : rest)));
    }

    void AddSpeech() {
        const size_t colon = rest.find(": ");
        const std::string speaker = rest.substr(0, colon);
        // A speaker's code has no blank in it, so "Note this: text" is not taken for speech.
        if (colon == std::string::npos || speaker.find(' ') != std::string::npos) {
            const std::string word = rest.substr(0, rest.find(' '));
            if (kHeadings.contains(word)) {
                place.Fail(
                    fmt::format("\"{}\" is read as a line of the section above, as a heading needs a blank line "
                                "before it: leave one above this line",
                                word));
            }
            place.Fail("this is neither speech (\"code: text\") nor a command");
        }
        Take(speaker + ": ");
        // "[IMG;name" without its bracket would otherwise be taken for speech.
        static const Platform::Regex unclosed(R"(^\[[A-Za-z]+;[^\]]*$)");
        if (unclosed.IsMatch(rest)) RefuseUnclosedCommand(rest);
        // The semicolon is required, so a line such as "[sighs]" stays speech. When xy says
        // "[IMG;name]", the content is "xy;[IMG;name]", with IMG as the command and name as the
        // argument.
        const bool isCommand = rest.starts_with('[') && rest.ends_with(']') && rest.find(';') != std::string::npos;
        (isCommand ? AddCommand(rest, speaker + ";") : Add(Prefixed(speaker + ";", ParseWording(place, rest))))
            .Speaker = speaker;
    }

    [[noreturn]] void RefuseUnclosedCommand(const std::string& text) const {
        place.Fail(fmt::format("a command is written [Keyword;field]: close this one, {}]", text));
    }

    // The reference returned points into section.Lines, so it holds only until the next Add, which
    // may move the elements.
    ScriptLine& AddCommand(const std::string& text, const std::string& prefix = {}, bool heart = false) {
        const Strings fields = Text::SplitAny(text, "[;]", Text::Empties::Remove);
        if (fields.empty()) place.Fail("a command is written [Keyword;field]");
        if (!text.ends_with(']')) RefuseUnclosedCommand(text);
        // Has to come before Add, which copies `audience` into the line. It overrides the mark
        // that the writer gave.
        if (kPresentCommands.contains(fields[0])) audience = Audience::Present;
        ScriptLine& line = Add(Untranslated(prefix + text), heart);
        line.Command = fields[0];
        if (fields.size() > 1) line.Argument = fields[1];
        return line;
    }

    ScriptLine& Add(Wording content, bool heart = false) {
        ScriptLine line{place, NextNumber(heart), 1, audience, stage, {}, {}, {}, std::move(content)};
        line.FormerNumber = NextFormerNumber();
        // Only choices deepen a line; a novel block adds nothing. Once under an answer, the line
        // is Present whatever its mark says.
        for (const auto& block : open) line.Depth += block.Answers > 0;
        if (line.Depth > 1) line.SeenBy = Audience::Present;
        return section.Lines.emplace_back(std::move(line));
    }

    int NextNumber(bool heart) {
        const bool byHand = pinned && !heart;
        // Counted lines climb from 1 and hearts fall from 499, so the section is full when the two
        // meet: after 490 counted lines and 9 hearts, neither kind has a number left.
        if (!byHand && counted + heartsNumbered + 1 == kFirstPinnedNumber) place.Fail("the section is too long");
        const int number = heart ? kFirstPinnedNumber - ++heartsNumbered : byHand ? (*pinned)++ : ++counted;
        // Counted lines and hearts stay below 500 and cannot overlap, so a repeat means two lines
        // pinned to the same id.
        if (number > kLastNumber || !numbers.insert(number).second)
            place.Fail(fmt::format("repeated line id {}", number));
        return number;
    }

    /// The number that the line had while each of an answer's hearts took the next position, of the count or of the
    /// answer's pinned number.
    int NextFormerNumber() { return formerPinned ? (*formerPinned)++ : ++formerCounted; }

    Section section;
    // The innermost block is last.
    std::vector<Block> open;
    Stage stage = Stage::Chat;
    std::set<int> numbers;
    int counted = 0;
    int heartsNumbered = 0;
    // If the fifth counted line is an answer with two hearts, and no hearts came earlier, the
    // three get numbers 5, 499 and 498 and former numbers 5, 6 and 7. The next counted line gets
    // 6, and 8 as its former number.
    int formerCounted = 0;

    const std::vector<Line>* lines = nullptr;
    /// The index in `lines` of the line after the one being read.
    size_t next = 0;

    // The source line being read.
    Place place;
    size_t indent = 0;
    // What is left of the line after the prefixes that Take has removed.
    std::string rest;
    std::optional<int> pinned;
    std::optional<int> formerPinned;
    // Chosen anew for each source line and shared by the script lines it adds, so an answer's
    // hearts are Present like the answer.
    Audience audience = Audience::Everyone;
};

}  // namespace

Section ParseSection(const std::vector<Line>& body) { return SectionParser().Parse(body); }

}  // namespace Nimbra::Pack
