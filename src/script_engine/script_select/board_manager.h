#pragma once

#include <string>

#include "interface/board/base_vertical_scroll.h"

namespace Nimbra::ScriptSelect {

namespace Component {
class ActionElement;
}

/// The developer's list of the script files on disk and their sections. It plays them in testing mode.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Awake() override;
    void Start() override;

    /// What was played last.
    static inline std::string ActiveBaseFileName;
    static inline std::string ActiveArchiveFileName;
    static inline std::string ActiveSection;

private:
    using Row = ScriptSelect::Component::ActionElement;

    void ShowFiles();
    void ChooseFile(const std::string& fileName);
    void ShowSections(const std::string& fileName);
    Row& AddRow();
    void SetLanguage(const std::string& code);
    void ShowLanguage();
    static void PlayChat(const std::string& fileName, const std::string& section);
    static void PlayNovel(const std::string& fileName, const std::string& section);
    static void BeginPlay(const std::string& fileName, const std::string& section);

    /// The file chosen last.
    static inline std::string activeArchiveFile;

    Platform::Button showFilesButton{this, "showFilesButton"};
    Platform::Label placeText{this, "placeText"};
};

}  // namespace Nimbra::ScriptSelect
