/*
 * Takes script lines apart: plain searches find ids, speakers and names, and regular expressions
 * find tags and standing commands. Functions that take a mutable string cut what they find out of
 * the caller's text, so later steps see only the rest. One table describes the standing commands;
 * both the combined pattern and the reading of its groups follow from it.
 */
#include "script_engine/chat/command/fiddler/basic.h"

#include <algorithm>

#include "foundation/config/story_constants.h"
#include "platform/engine/rich_text.h"
#include "platform/regex.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command::Fiddler {
namespace {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;
using Platform::Regex;

constexpr char kUsernameMark[] = "{0}";

/// The callers' patterns are constants, and are tried on every line.
const Regex& Compiled(std::string_view pattern) {
    // The transparent comparator lets find take a string_view without a copy, and map nodes stay
    // put on insertion, so returned references remain valid.
    static std::map<std::string, Regex, std::less<>> patterns;
    auto found = patterns.find(pattern);
    if (found == patterns.end()) found = patterns.emplace(pattern, Regex(pattern, Regex::IgnoreCase)).first;
    return found->second;
}

/// What follows the first id of a standing command, and the keys of its groups.
struct StandingForm {
    std::string_view command;
    std::string_view fields;
    std::vector<std::string> keys;
};

// The keys must match the capturing groups of the fields in number and order. In a position, m2
// stands before m: the other way round, "\m2" would be read as position m with head 2.
const StandingForm kStandingForms[] = {
    {Syntax::SHOW_STANDING, R"(\\(\d+)\\(\d+)\\(l|r|m2|m)\\?(\d?))", {"body", "face", "position", "head"}},
    {Syntax::DISMISS_STANDING, R"((?:\\(\w+))?)", {"id1"}},
    {Syntax::PARTIAL_VOICE, "", {}},
    {Syntax::EXPRESS_STANDING, R"(\\(\d+)\\(\d+)\\?(\d?))", {"body", "face", "head"}},
    {Syntax::SPEAKER_BOX, "", {}},
    {Syntax::SWAP, R"(\\(\w+)\\(\d+)\\(\d+)\\?(\d?))", {"id1", "body", "face", "head"}},
    {Syntax::MOVE, R"(\\(l|r|m2|m))", {"position"}},
    {Syntax::SLIDE_OUT, R"(\\(l|r))", {"position"}},
};

/// Every form numbers its groups from 1: the command, the first id, then its own keys.
Regex StandingPattern() {
    std::vector<std::string> forms;
    for (const auto& form : kStandingForms)
        forms.push_back(Text::Format(R"(({0})\\(\w+){1})", form.command, form.fields));
    // The branch-reset group "(?|" restarts the numbering in each alternative. MOVE's position is
    // thus group 3; plain alternation would make it 27.
    return Regex(R"(\\(?|)" + Text::Join("|", forms) + ")");
}

// Sets every key up front, so fields that a form lacks read as empty strings.
Basic::InlineInfo StandingRecord(const Regex::Result& match) {
    Basic::InlineInfo record{{"command", match[1]}, {"id0", match[2]}, {"id1", ""}, {"body", ""},
                             {"face", ""},          {"position", ""},  {"head", ""}};
    for (const auto& form : kStandingForms) {
        if (form.command != match[1]) continue;
        // Groups 1 and 2 hold the command and id0, so key i is group i + 3: for SWAP, id1 is 3 and
        // head is 6.
        for (size_t i = 0; i < form.keys.size(); ++i) record[form.keys[i]] = match[i + 3];
    }
    return record;
}

const Regex& Standing() {
    static const Regex standing = StandingPattern();
    return standing;
}

}  // namespace

// Without a colon the line stays untouched and the id is empty, whereas GetUidFromLine then
// returns the whole line.
std::string Basic::ExtractUidFromLine(std::string& line) {
    const auto colon = line.find(Syntax::ID_END);
    if (colon == std::string::npos) return {};
    auto uid = line.substr(0, colon);
    line.erase(0, colon + 1);
    return uid;
}

std::string Basic::GetUidFromLine(std::string_view line) {
    return Text::Trim(line.substr(0, line.find(Syntax::ID_END)));
}

// Splits at the first semicolon only, so the text may hold more: "Ann; hi; there" gives "Ann" and
// "hi; there".
std::pair<std::string, std::string> Basic::ParseSpeakerAndText(std::string_view content) {
    const auto delimiter = content.find(Syntax::DELIMITER);
    if (delimiter == std::string_view::npos) return {};
    return {Text::Trim(content.substr(0, delimiter)), Text::Trim(content.substr(delimiter + 1))};
}

std::string Basic::InsertUsername(std::string_view text) {
    return Text::Replace(text, kUsernameMark, Cloud::Manager::GetPlayerName());
}

std::string Basic::InsertUsernameIntoRichText(std::string_view text) {
    // Only the name is escaped; tags already in the text keep working.
    return Text::Replace(text, kUsernameMark, Platform::RichText::Escape(Cloud::Manager::GetPlayerName()));
}

// The first ")" must be the last character, so "(a) b (c)" and "(a (b))" both fail. Empty text
// must fail at starts_with, because size() - 1 would wrap to npos and equal a failed find.
bool Basic::IsContainedInBrackets(std::string_view text) {
    const auto trimmed = Text::Trim(text);
    return trimmed.starts_with('(') && trimmed.find(')') == trimmed.size() - 1;
}

bool Basic::HasContent(std::string_view text, std::string_view content) { return Compiled(content).IsMatch(text); }

std::string Basic::CompletelyRemoveContent(std::string_view text, std::string_view content) {
    return Compiled(content).Replace(text, "");
}

bool Basic::ExtractContent(std::string& text, std::string_view content) {
    if (!HasContent(text, content)) return false;
    text = CompletelyRemoveContent(text, content);
    return true;
}

std::vector<Basic::InlineInfo> Basic::ParseInlineInfo(std::string& text) {
    std::vector<InlineInfo> records;
    for (const auto& match : Standing().Matches(text)) records.push_back(StandingRecord(match));
    text = Standing().Replace(text, "");
    return records;
}

std::string Basic::TakeOutStandingCommands(std::string& text) {
    std::string commands;
    // The space matters if the result is parsed again: without it, a DISMISS_STANDING with one id
    // could take the next command's name as its id1.
    for (const auto& match : Standing().Matches(text)) commands += match.Value() + " ";
    text = Standing().Replace(text, "");
    return commands;
}

std::optional<int> Basic::ParseInlineRating(std::string& text) {
    static const Regex tag(R"(\[p:(.*?)\])", Regex::IgnoreCase);
    const auto tags = tag.Matches(text);
    // Cuts every tag, even when none holds a rating; the matches were collected beforehand.
    text = tag.Replace(text, "");
    // An empty tag, as in "[p:5] ... [p:]", leaves the rating as it was.
    const auto rated =
        std::ranges::find_if(tags.rbegin(), tags.rend(), [](const auto& one) { return !one[1].empty(); });
    if (rated == tags.rend()) return std::nullopt;
    return ExtractRatingNumber(rated->Value());
}

std::optional<int> Basic::ExtractRatingNumber(std::string_view text) {
    const auto pieces = Text::Split(text, Constants::EMAIL_BOX::RATING::DELIMITER);
    if (pieces.size() < 2) return std::nullopt;
    // Drops the last character, which is the bracket when a whole tag such as "[p:7]" comes in.
    // For an empty piece size() - 1 wraps around, and substr still gives an empty string.
    return Text::ParseInt(pieces[1].substr(0, pieces[1].size() - 1));
}

}  // namespace Nimbra::Chat::Command::Fiddler
