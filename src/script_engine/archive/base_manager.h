#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "script_engine/archive/lines.h"

namespace Nimbra::Cloud::Save {
class Script;
}

namespace Nimbra::Archive {

class Script;

/// Base of the section readers: finds and opens script files.
///
/// A parse answers false when its file cannot be opened. The sections are then empty and the caller builds nothing.
class BaseManager {
public:
    virtual ~BaseManager() = default;

    virtual bool ParseScriptSections(const std::shared_ptr<Script>& script) = 0;
    /// A copy of the section's lines; one empty line for an unknown section.
    virtual Lines ReadScriptAtSection(const std::string& section) const;

    Reader ResolveReader(const std::shared_ptr<Script>& archiveScript,
                         const std::shared_ptr<Cloud::Save::Script>& cloudScript, bool useBridge, bool storyMode);
    Reader ResolveReader(const std::shared_ptr<Script>& archiveScript, bool usePresentScript);
    Reader ResolveReader(const std::string& archiveFileName, bool useBridge);

    std::string DetermineCurrentFilePath(const std::shared_ptr<Script>& archiveScript,
                                         const std::shared_ptr<Cloud::Save::Script>& cloudScript, bool useBridge,
                                         bool storyMode);
    std::string DetermineCurrentFilePath(const std::shared_ptr<Script>& archiveScript, bool usePresentScript);
    std::string DetermineCurrentFilePath(const std::string& archiveFileName, bool useBridge);

    /// The script name of a present or absent variant: "hp3" and "ha3" both give "h3".
    static std::string TranslateToBaseFile(const std::string& archiveFileName);

    /// The last descriptor was resolved to its present variant.
    bool IsPresent = false;
    std::string BasePath;
    /// The asset name of the last file resolved in bundle mode.
    std::string Name;
    Platform::OrderedMap<std::string, Lines> Sections;

protected:
    explicit BaseManager(std::string basePath) : BasePath(std::move(basePath)) {}

    Reader ReadAtPath(const std::string& path);
    /// Passes the reader on. When there is none, it takes the loading overlay down and tells the player.
    Reader Required(Reader reader) const;

private:
    Reader ReadFromBundle(const std::string& bundle);

    /// The last file was missing, and the player has been offered the download.
    bool reloadOffered = false;
};

}  // namespace Nimbra::Archive
