/*
 * Splits a call script into sections: each comment line opens the section it names, and the lines
 * after it are added there, trimmed.
 */
#include "script_engine/phone/archive/manager.h"

#include "foundation/config/story_constants.h"
#include "platform/text.h"
#include "script_engine/archive/command_control.h"

namespace Nimbra::Phone::Archive {

using Nimbra::Archive::CommandControl;

Manager::Manager() : BaseManager(Constants::PHONE::PATH) {}

bool Manager::ParseScriptSections(const std::string& archiveFileName) {
    return ReadScriptSections(Required(ResolveReader(archiveFileName, false)));
}

bool Manager::ReadScriptSections(const Nimbra::Archive::Reader& reader) {
    // Cleared before the reader is checked, so a failed read leaves no sections of an earlier
    // script.
    Sections.clear();
    if (!reader) return false;
    // Null until the first heading, so lines above it are dropped.
    Nimbra::Archive::Lines* open = nullptr;
    for (const auto raw : Nimbra::Archive::SplitLines(*reader)) {
        auto line = Platform::Text::Trim(raw);
        if (CommandControl::IsComment(line)) {
            open = &Sections[CommandControl::ParsingCommentSection(line)];
        } else if (open) {
            open->push_back(std::move(line));
        }
    }
    return true;
}

}  // namespace Nimbra::Phone::Archive
