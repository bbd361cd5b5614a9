/*
 * Splits story scripts into sections and collects the additions from bridge files. Both
 * `ParseScriptSections` overloads find the file through the base class and hand its text to the
 * derived class's `ReadScriptSections`; `WalkSections` does the splitting and leaves to `take`
 * what is kept of a line. Bridge files go their own way and do not touch `Sections`. There
 * `storyMode` decides which half of a section counts.
 */
#include "script_engine/archive/story_manager.h"

#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Archive {

namespace Text = Platform::Text;

bool StoryManager::ParseScriptSections(const std::shared_ptr<Script>& script) {
    // A missing file still reaches `ReadScriptSections`, as an empty reader, so implementations
    // must accept one.
    return ReadScriptSections(Required(ResolveReader(script, Cloud::Manager::GetCurrentScript(), false, storyMode)));
}

bool StoryManager::ParseScriptSections(const std::string& archiveFileName) {
    return ReadScriptSections(Required(ResolveReader(archiveFileName, false)));
}

void StoryManager::WalkSections(const Reader& reader,
                                const std::function<void(Lines& section, std::string_view line)>& take) {
    // Clearing before the check keeps the sections of the previous file from surviving a failed
    // read.
    Sections.clear();
    if (!reader) return;
    std::string current = "-1";
    // Points into `Sections`. It is set anew at each header, so a pointer from before an insertion
    // is not used after it.
    Lines* open = nullptr;
    for (const auto raw : SplitLines(*reader)) {
        const auto line = Text::Trim(raw);
        if (CommandControl::IsComment(line) && !CommandControl::IsVNComment(line)) {
            // Repeating a header closes its section.
            auto name = CommandControl::ParsingCommentSection(line);
            // With the lines "//3", "a", "//3", "b", "//4", "c", section 3 gets "a", "b" is
            // dropped and section 4 gets "c". Lines before the first header are dropped as well.
            open = name == current ? nullptr : &Sections[name];
            current = std::move(name);
        } else if (open) {
            take(*open, line);
        }
    }
}

std::optional<BridgeCommands> StoryManager::ReadBridgeCommandsAtSection(const std::shared_ptr<Script>& script,
                                                                        const std::string& section,
                                                                        const std::string& archiveFileName) {
    const auto reader = Required(script ? ResolveReader(script, Cloud::Manager::GetCurrentScript(), true, storyMode)
                                        : ResolveReader(archiveFileName, true));
    if (!reader) return std::nullopt;
    return ReadBridgeCommands(*reader, section);
}

// Scans the whole file, since a section's header may come again. For the lines "//3", a, "//V", b,
// "//3", c and section 3, the chat reader takes a and c, the visual-novel reader b and c.
BridgeCommands StoryManager::ReadBridgeCommands(std::string_view bridge, std::string_view section) const {
    const auto wanted = Text::Trim(section);
    BridgeCommands commands;
    bool inSection = false;
    bool inNovel = false;
    for (const auto raw : SplitLines(bridge)) {
        const auto line = Text::Trim(raw);
        if (!CommandControl::IsComment(line)) {
            if (!inSection || inNovel != storyMode) continue;
            const auto pieces = Text::Split(line, Constants::CHAT::COMMAND_SYNTAX::ID_END);
            // Lines without a separator carry no id and are skipped. The id is trimmed to match
            // however it was spaced, while the text keeps its leading blanks; it ends at a second
            // separator.
            if (pieces.size() >= 2) commands.emplace(Text::Trim(pieces[0]), pieces[1]);
        } else if (CommandControl::IsVNComment(line)) {
            // The marker counts only inside the wanted section; in others it must not switch the
            // novel part on.
            inNovel = inSection;
        } else {
            inSection = CommandControl::ParsingCommentSection(line) == wanted;
            // Repeating the header reopens the chat part, but does not end the visual-novel part.
            inNovel = inNovel && inSection && storyMode;
        }
    }
    return commands;
}

}  // namespace Nimbra::Archive
