#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

/// A script's absent file, then a section, to the ids of the texts that the room sends when it is missed.
/// An id ends with its sender's code. A Christmas section may end in the code of the route that it is for: "8g".
using MissedTexts = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

/// A row of "MissedTextTable", written in the content: a text that a room sends when the player missed it.
struct MissedTextRow {
    /// "main", "ivrel", "christmas", "april", or "christmas-" and the code of the Christmas route that it is for.
    std::string Story;
    std::string File;
    std::string Section;
    std::string Text;

    auto Columns() { return std::tie(Story, File, Section, Text); }
};

/// The stories whose missed rooms send texts.
struct MissedTextTables {
    MissedTexts Main;
    MissedTexts Ivrel;
    MissedTexts Christmas;
    MissedTexts AprilFools;
};

/// Sorts the rows by story, in their order. A row of a story that is none of these throws TableError.
MissedTextTables BuildMissedTexts(const std::vector<MissedTextRow>& rows);
/// Reads "MissedTextTable" from the data tables that the game loads.
void LoadMissedTexts();
const MissedTextTables& GetMissedTexts();

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
