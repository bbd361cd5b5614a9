#pragma once

#include <set>

#include "pack/pack_job.h"
#include "pack/paragraph.h"
#include "pack/section.h"

namespace Nimbra::Pack {

/// Compiles the story files into scripts, bridge files, voice clips, titles and table rows. Texts, pictures and sounds
/// must be in the job already, since every name that a script uses is checked.
class Story {
public:
    explicit Story(PackJob& job) : job(job) {}

    void Read(const Path& folder);
    /// Whether the script of that name has the section.
    bool HasSection(const std::string& script, const std::string& section) const;
    /// Whether the phone script of that name has the call.
    bool HasCall(const std::string& file, const std::string& section) const;

private:
    void BeginScript(const Paragraph& heading);
    void BeginFile(const Paragraph& heading);
    void AddRoom(const Paragraph& room);
    void AddCall(const Paragraph& call);
    void AddPhoneVoiceRow(const Paragraph& call, const Section& section);
    void AddTextBlock(const Paragraph& block);
    void AddFormerIds(const std::string& idName, int block, const Section& section);
    void AddFreeTalk(const Paragraph& talk);
    void AddKeyedLines(const Paragraph& list);
    void AddGreetings(const Paragraph& list);

    void AddRoomRows(const Paragraph& room, const Section& section);
    void AddRoomPictures(const std::string& name, const Section& section);
    void AddVoices(const Paragraph& paragraph, const Section& section, int block, const std::string& bundle);
    /// Parses a section of the open file, which must be of that kind.
    Section Parse(const Paragraph& paragraph, const std::string& fileKind);
    void CheckNames(const ScriptLine& line);
    void CheckSticker(const ScriptLine& line) const;
    /// The digits of a line id that tell the sections of a file apart.
    int BlockNumber(const Paragraph& paragraph);
    void Append(const std::string& bundle, const std::string& name, const Wording& text);
    /// Stops at the first row of the missed-texts table whose story, sender or room does not exist.
    void CheckMissedTextRows() const;
    void CheckCallRows() const;
    /// Refuses a text block that neither a room's [MSG;...] nor a missed room's row ever sends.
    void CheckTextBlocksAreSent() const;
    void Emit();

    PackJob& job;
    /// The last "script", "calls" or "texts" heading, and that file's name.
    Paragraph file;
    std::string fileName;

    /// By bundle and asset name.
    std::map<std::pair<std::string, std::string>, Wording> localisedFiles;
    std::map<std::string, std::string> bridges;
    /// The call-title text, with Korean and with Chinese as its first column.
    std::string callTitlesKo, callTitlesTw;
    /// By list and band: the elements of the global edition and of the regional one.
    std::map<std::string, std::map<std::string, std::array<std::string, 2>>> greetings;
    int greetingCount = 0;

    /// By kind of file, its name and the section: where the section is written.
    std::map<std::array<std::string, 3>, Place> sections;
    std::map<std::string, int> namedSectionCounts;
    /// The file of a missed room to the names of the scripts that it is missed as.
    std::multimap<std::string, std::string> scriptsMissedAs;
    struct TextBlock {
        Place Where;
        std::string File;
    };
    /// By name.
    std::map<std::string, TextBlock> textBlocks;
    std::vector<Line> sentTextBlocks;
};

}  // namespace Nimbra::Pack
