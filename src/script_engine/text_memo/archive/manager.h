#pragma once

#include <map>
#include <utility>

#include "platform/date_time.h"
#include "script_engine/archive/base_manager.h"

namespace Nimbra::Cloud::Save {
class TextMessage;
}

namespace Nimbra::TextMemo::Archive {

/// Reads both variants of the text-message scripts and answers questions about threads.
class Manager : public Nimbra::Archive::BaseManager {
public:
    using Lines = Nimbra::Archive::Lines;
    /// Line id to the UTC time from which the line may be shown.
    using DatedUids = Platform::OrderedMap<std::string, std::string>;

    Manager();

    bool ParseScriptSections(const std::shared_ptr<Nimbra::Archive::Script>& script) override;
    bool ReadScriptSections(const Nimbra::Archive::Reader& reader, bool usePresentScript);
    void ScriptSectionsClear();

    using BaseManager::ReadScriptAtSection;
    Lines ReadScriptAtSection(const std::string& section, bool usePresentScript) const;
    bool HasSection(const std::string& section, bool usePresentScript) const;
    std::string FindContentFromUid(const std::string& uid) const;

    /// The lines given to the thread so far, oldest first.
    Lines BuildAllPreviousContent(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage) const;
    /// The lines of a section that are still to be played.
    static Lines FilterContentWithCloudData(const Lines& content, const DatedUids& datedUids);

    /// Dates the lines before the first choice or heart block with `messageTime`.
    DatedUids BuildNextDatedUids(const std::string& section, const std::string& npc, bool usePresentScript,
                                 Platform::DateTime messageTime) const;
    static DatedUids BuildNextDatedUids(const Lines& content, const std::string& npc, Platform::DateTime messageTime);
    /// Every line before the thread's choice has arrived, and the player has not answered it.
    bool AwaitsAnswer(const Cloud::Save::TextMessage& textMessage) const;
    Lines CollectCommandsAfterSelect(const std::string& section, const std::string& selectUid,
                                     bool usePresentScript) const;

    std::string DetermineFirstPreviewText(const std::string& section, bool usePresentScript) const;
    /// The speaker code and the text of the thread's latest visible line.
    std::pair<std::string, std::string> DeterminePreviewSpeakerAndText(
        const std::shared_ptr<Cloud::Save::TextMessage>& textMessage, const std::string& section) const;
    std::string ResolveLatestText(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage,
                                  const Lines& content) const;
    static bool IsCommandLine(std::string_view line);

    std::map<std::string, std::string> PresentUidLines;
    std::map<std::string, std::string> AbsentUidLines;

private:
    std::map<std::string, Lines> presentScriptSections;
    std::map<std::string, Lines> absentScriptSections;
};

}  // namespace Nimbra::TextMemo::Archive
