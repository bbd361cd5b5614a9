#pragma once

#include "script_engine/archive/story_manager.h"

namespace Nimbra::VisualNovel {

/// Reads the blocks between VN_START and VN_END lines. `Sections` lists block ids here, not lines.
class Manager : public Nimbra::Archive::StoryManager {
public:
    Manager();

    bool ReadScriptSections(const Nimbra::Archive::Reader& reader) override;
    /// The lines of the section's first block; one empty line when it has none.
    Nimbra::Archive::Lines ReadScriptAtSection(const std::string& section) const override;

    bool IsExistScript(const std::string& archiveFileName);
    std::string TryCheckExistScript(const std::string& archiveFileName);
    bool HasUidSection(std::string_view uid) const;
    bool HasFadeSection(std::string_view uid) const;

    /// The text before the first ":", untrimmed.
    static std::optional<std::string> GetUid(std::string_view line);
    static std::optional<std::string> GetLastUidFromCommandList(const Nimbra::Archive::Lines& commandList);

private:
    std::optional<std::string> OpenBlock(std::string_view line);

    Platform::OrderedMap<std::string, Nimbra::Archive::Lines> uidSections;
    std::vector<std::string> fadeSections;
};

}  // namespace Nimbra::VisualNovel
