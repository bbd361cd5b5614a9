/*
 * Turns a script into blocks of lines keyed by id, and records which blocks hold a fade-in.
 * Reading walks the sections once: a start line opens a block and files its id under the section,
 * the lines after it go to that block, and an end line closes it. Lookups by section then go from
 * the section to its first block id, and from that id to the lines. The queries about ids answer
 * from the last script read.
 */
#include "script_engine/visual_novel/manager.h"

#include <algorithm>

#include "foundation/config/log_constants.h"
#include "foundation/control/loggly.h"
#include "platform/text.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::VisualNovel {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;
using Archive::CommandControl;
using Archive::Lines;

Manager::Manager() : StoryManager(Constants::CHAT::DIALOGUE_PATH, true) {}

bool Manager::ReadScriptSections(const Archive::Reader& reader) {
    // Ids left from an earlier read would make the same blocks look like duplicates in OpenBlock.
    uidSections.clear();
    fadeSections.clear();
    std::optional<std::string> block;
    WalkSections(reader, [&](Lines& section, std::string_view line) {
        if (CommandControl::IsCommand(line, Syntax::VN_END, false)) {
            block.reset();
        } else if (CommandControl::IsCommand(line, Syntax::VN_START, false)) {
            // A start line inside an open block switches to the new one. If OpenBlock refuses it,
            // `block` becomes empty and the lines that follow are dropped until the next accepted
            // start.
            block = OpenBlock(line);
            if (block) section.push_back(*block);
        } else if (block) {
            // The key exists because OpenBlock inserted it with an empty list, so at() does not
            // throw here.
            uidSections.at(*block).emplace_back(line);
            // The second test keeps one entry per block, however many fade-ins it has.
            if (CommandControl::IsCommand(line, Syntax::FADE_IN, false) && !HasFadeSection(*block)) {
                fadeSections.push_back(*block);
            }
        }
    });
    return reader.has_value();
}

std::optional<std::string> Manager::OpenBlock(std::string_view line) {
    // The insertion doubles as the duplicate test: when the id is already there, `second` is false
    // and the first block keeps its lines. Ids are stored trimmed, so " 12 :" and "12:" are the
    // same block.
    if (const auto uid = GetUid(line); uid && uidSections.emplace(Text::Trim(*uid)).second) return Text::Trim(*uid);
    Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::MESSENGER_QUEUE_ERROR,
                               Text::Format("block without an id of its own: line = {0}", line));
    return std::nullopt;
}

Lines Manager::ReadScriptAtSection(const std::string& section) const {
    const Lines* blocks = Sections.Find(section);
    return blocks && !blocks->empty() ? uidSections.at(blocks->front()) : Lines{""};
}

bool Manager::IsExistScript(const std::string& archiveFileName) {
    return ResolveReader(archiveFileName, false).has_value();
}

std::string Manager::TryCheckExistScript(const std::string& archiveFileName) {
    // Only "yge_new" has a substitute, and "yge" is returned without a check that it exists
    // itself.
    return !IsExistScript(archiveFileName) && archiveFileName == "yge_new" ? "yge" : archiveFileName;
}

bool Manager::HasUidSection(std::string_view uid) const { return uidSections.contains(Text::Trim(uid)); }

bool Manager::HasFadeSection(std::string_view uid) const {
    return std::ranges::find(fadeSections, Text::Trim(uid)) != fadeSections.end();
}

std::optional<std::string> Manager::GetUid(std::string_view line) {
    const auto colon = line.find(Syntax::ID_END);
    if (colon == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(0, colon));
}

std::optional<std::string> Manager::GetLastUidFromCommandList(const Lines& commandList) {
    // Calling back() on an empty list is undefined, so this test has to come first.
    if (commandList.empty()) return std::nullopt;
    return Chat::Command::Fiddler::Basic::GetUidFromLine(commandList.back());
}

}  // namespace Nimbra::VisualNovel
