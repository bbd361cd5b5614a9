/*
 * Parses the present and absent variants of a text-message script and works out what a thread has
 * received, still expects and should preview. Each variant fills two maps, one from section name
 * to lines and one from line id to line; the queries read these maps, so parsing comes first. The
 * ids dated in a saved thread are the link between both sides: a dated line has been given out,
 * and choice and heart lines decide which of the others remain.
 */
#include "script_engine/text_memo/archive/manager.h"

#include <algorithm>
#include <span>

#include "foundation/config/route_constants.h"
#include "foundation/config/story_constants.h"
#include "foundation/formatter.h"
#include "platform/text.h"
#include "progress/cloud/save/text_message.h"
#include "progress/time_zone/real_time.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::TextMemo::Archive {
namespace {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;
using Chat::Command::Fiddler::Basic;
using Nimbra::Archive::CommandControl;
using Nimbra::Archive::Lines;

// Matches the end marker as well as the options, so a whole choice block can be stopped at or
// removed with one test.
bool IsChoiceLine(std::string_view line) {
    return CommandControl::IsCommand(line, Syntax::SELECT, false) ||
           CommandControl::IsCommand(line, Syntax::SELECT_END, false);
}

bool IsHeartLine(std::string_view line) { return CommandControl::IsCommand(line, Syntax::HEART); }

/// The lines that arrive without waiting for an answer or a heart count.
std::span<const std::string> Opening(const Lines& content) {
    return {content.begin(),
            std::ranges::find_if(content, [](const auto& line) { return IsChoiceLine(line) || IsHeartLine(line); })};
}

}  // namespace

Manager::Manager() : BaseManager(Constants::TEXT_MESSAGE::PATH) {}

bool Manager::ParseScriptSections(const std::shared_ptr<Nimbra::Archive::Script>& script) {
    // The maps are filled with emplace, which keeps existing entries, so lines of an earlier
    // script would win if they were not cleared.
    ScriptSectionsClear();
    // Both results are stored before they are combined, so the absent variant is read even when
    // the present one fails.
    const bool present = ReadScriptSections(ResolveReader(script, true), true);
    const bool absent = ReadScriptSections(ResolveReader(script, false), false);
    return present && absent;
}

void Manager::ScriptSectionsClear() {
    presentScriptSections.clear();
    absentScriptSections.clear();
    PresentUidLines.clear();
    AbsentUidLines.clear();
}

bool Manager::ReadScriptSections(const Nimbra::Archive::Reader& reader, bool usePresentScript) {
    if (!reader) return false;
    auto& sections = usePresentScript ? presentScriptSections : absentScriptSections;
    auto& uidLines = usePresentScript ? PresentUidLines : AbsentUidLines;
    std::optional<std::string> name;
    Lines block;
    for (const auto line : Nimbra::Archive::SplitLines(*reader)) {
        if (CommandControl::IsComment(line)) continue;
        if (CommandControl::IsClosingTag(line)) {
            // The block is stored only at a closing tag, so a section that is never closed is
            // lost. If a name occurs twice, the first one stays.
            if (name) sections.emplace(*name, block);
        } else if (CommandControl::IsOpeningTag(line) && !CommandControl::IsSelfClosingCommand(line)) {
            name = Formatter::RemoveBrackets(std::string(line));
            block.clear();
        } else if (name) {
            uidLines.emplace(Basic::GetUidFromLine(line), line);
            block.emplace_back(line);
        }
    }
    return true;
}

Lines Manager::ReadScriptAtSection(const std::string& section, bool usePresentScript) const {
    const auto& sections = usePresentScript ? presentScriptSections : absentScriptSections;
    const auto found = sections.find(section);
    // An unknown section yields one empty line, not an empty list. Use HasSection to tell the two
    // apart.
    return found == sections.end() ? Lines{""} : found->second;
}

bool Manager::HasSection(const std::string& section, bool usePresentScript) const {
    return (usePresentScript ? presentScriptSections : absentScriptSections).contains(section);
}

std::string Manager::FindContentFromUid(const std::string& uid) const {
    // The present variant is searched first and wins when both contain the id. An unknown id gives
    // an empty string.
    for (const auto* lines : {&PresentUidLines, &AbsentUidLines}) {
        if (const auto found = lines->find(uid); found != lines->end()) return found->second;
    }
    return {};
}

Lines Manager::BuildAllPreviousContent(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage) const {
    Lines content;
    // An id without a known line still adds an empty string, so the result has one entry per dated
    // id.
    for (const auto& [uid, time] : textMessage->GetSortDatedUids()) content.push_back(FindContentFromUid(uid));
    return content;
}

// Take a, heart h1, heart h2, b, choice s1, choice s2. With a and h1 dated, h2 goes too, because
// one heart line settles the others, and b, s1, s2 remain. Dating s1 as well removes s2 and leaves
// b.
Lines Manager::FilterContentWithCloudData(const Lines& content, const DatedUids& datedUids) {
    const auto isDated = [&](const std::string& line) { return datedUids.contains(Basic::GetUidFromLine(line)); };
    const auto answer =
        std::ranges::find_if(content, [&](const auto& line) { return IsChoiceLine(line) && isDated(line); });
    const bool answered = answer != content.end();
    // The search ends at the answered choice, so a dated heart line after it does not settle the
    // heart lines.
    const bool heartsDecided =
        std::any_of(content.begin(), answer, [&](const auto& line) { return IsHeartLine(line) && isDated(line); });

    Lines rest = content;
    std::erase_if(rest, [&](const auto& line) {
        return isDated(line) || (heartsDecided && IsHeartLine(line)) || (answered && IsChoiceLine(line));
    });
    return rest;
}

Manager::DatedUids Manager::BuildNextDatedUids(const std::string& section, const std::string& npc,
                                               bool usePresentScript, Platform::DateTime messageTime) const {
    return BuildNextDatedUids(ReadScriptAtSection(section, usePresentScript), npc, messageTime);
}

Manager::DatedUids Manager::BuildNextDatedUids(const Lines& content, const std::string&,
                                               Platform::DateTime messageTime) {
    const auto time = TimeZone::RealTime::ParseDateToString(messageTime);
    DatedUids dated;
    // For a, b, choice, c only a and b are dated, both with the same time. The rest stays undated
    // until the choice is settled.
    for (const auto& line : Opening(content)) dated.emplace(Basic::GetUidFromLine(line), time);
    return dated;
}

bool Manager::AwaitsAnswer(const Cloud::Save::TextMessage& textMessage) const {
    if (!textMessage.IsNewTextMessageAvailable()) return false;
    const auto rest = FilterContentWithCloudData(ReadScriptAtSection(textMessage.Section, textMessage.IsPresent),
                                                 textMessage.DatedUids);
    // Dated lines are gone from the rest, so a choice at the front means that all before it has
    // arrived. For a, b, choice: dating a and b gives true, dating a alone leaves b in front and
    // gives false.
    return !rest.empty() && CommandControl::IsCommand(rest.front(), Syntax::SELECT, false);
}

Lines Manager::CollectCommandsAfterSelect(const std::string& section, const std::string& selectUid,
                                          bool usePresentScript) const {
    Lines replies;
    bool collecting = false;
    // For s1, r1, s2, r2 and the id s1, the first line starts collecting, r1 is taken, and s2
    // stops it because its id differs. Only choice lines stop the collection; heart lines are
    // collected like replies.
    for (const auto& line : ReadScriptAtSection(section, usePresentScript)) {
        if (collecting && !IsChoiceLine(line)) {
            replies.push_back(line);
        } else {
            collecting = Text::EqualsIgnoreCase(Basic::GetUidFromLine(line), selectUid);
        }
    }
    return replies;
}

std::string Manager::DetermineFirstPreviewText(const std::string& section, bool usePresentScript) const {
    const auto content = ReadScriptAtSection(section, usePresentScript);
    // Views a string inside content, so content must stay alive until the return. It remains empty
    // if no line qualifies.
    std::string_view last;
    for (const auto& line : Opening(content)) {
        if (!CommandControl::IsCommand(line, Syntax::PLUS)) last = line;
    }
    return Basic::InsertUsername(Basic::ParseSpeakerAndText(last).second);
}

std::pair<std::string, std::string> Manager::DeterminePreviewSpeakerAndText(
    const std::shared_ptr<Cloud::Save::TextMessage>& textMessage, const std::string& section) const {
    auto preview = Basic::ParseSpeakerAndText(
        ResolveLatestText(textMessage, ReadScriptAtSection(section, textMessage->IsPresent)));
    const auto& codes = Constants::NAMES::SHORTHAND_MAP;
    // A code missing from the map is passed on unchanged.
    if (const auto code = codes.find(preview.first); code != codes.end()) preview.first = code->second;
    return preview;
}

std::string Manager::ResolveLatestText(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage,
                                       const Lines& content) const {
    const auto latestUid = textMessage->HasValidUids() ? textMessage->GetLatestViewableUid() : std::string();
    std::string lastText;
    // For a, b and a heart line h, the latest id h gives b, the last visible line up to it. An id
    // outside this section leaves reached false after the loop, and the line is looked up by id
    // instead.
    bool reached = false;
    for (const auto& line : content) {
        if (!IsCommandLine(line)) lastText = line;
        reached = Text::EqualsIgnoreCase(Basic::GetUidFromLine(line), latestUid);
        if (reached) break;
    }
    auto latest = reached && !lastText.empty() ? lastText : FindContentFromUid(latestUid);
    // If that lookup finds nothing, or only a command, the section's last visible line stands in.
    if (latest.empty() || IsCommandLine(latest)) latest = lastText;
    Basic::ExtractUidFromLine(latest);
    return latest;
}

bool Manager::IsCommandLine(std::string_view line) {
    // An id in front would hide the command, so the part after ID_END is tested when there is one.
    const auto pieces = Text::Split(line, Syntax::ID_END);
    // SELECT is not among the tests, so a chosen option counts as visible text and can become the
    // preview.
    const auto& content = pieces[pieces.size() > 1 ? 1 : 0];
    return CommandControl::IsCommand(content, Syntax::PLUS) || IsHeartLine(content) ||
           CommandControl::IsCommand(content, Syntax::SELECT_END, false) ||
           CommandControl::IsCommand(content, Syntax::IMG);
}

}  // namespace Nimbra::TextMemo::Archive
