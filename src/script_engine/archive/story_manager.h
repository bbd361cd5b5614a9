#pragma once

#include <functional>

#include "script_engine/archive/base_manager.h"

namespace Nimbra::Archive {

/// What the chatroom and visual-novel readers share. They read the same files: a section's chat part runs up to its
/// "//V" marker, and its visual-novel part follows.
class StoryManager : public BaseManager {
public:
    /// Reads the variant that the current chat record calls for.
    bool ParseScriptSections(const std::shared_ptr<Script>& script) override;
    bool ParseScriptSections(const std::string& archiveFileName);
    virtual bool ReadScriptSections(const Reader& reader) = 0;

    /// The bridge entries of this reader's part of the section. Without a descriptor the named file is read.
    /// None when the bridge file is missing, which counts as a failed parse.
    std::optional<BridgeCommands> ReadBridgeCommandsAtSection(const std::shared_ptr<Script>& script,
                                                              const std::string& section,
                                                              const std::string& archiveFileName = {});
    BridgeCommands ReadBridgeCommands(std::string_view bridge, std::string_view section) const;

protected:
    StoryManager(std::string basePath, bool storyMode) : BaseManager(std::move(basePath)), storyMode(storyMode) {}

    /// Fills `Sections` with the file's section names and hands over every trimmed line with its section's list.
    void WalkSections(const Reader& reader, const std::function<void(Lines& section, std::string_view line)>& take);

private:
    bool storyMode;
};

}  // namespace Nimbra::Archive
