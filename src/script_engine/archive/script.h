#pragma once

#include <string>
#include <utility>

namespace Nimbra::Archive {

/// Names the files of one story script. Shared through `std::shared_ptr`.
class Script {
public:
    Script(std::string name, std::string absentFile, std::string presentFile = {}, std::string route = {},
           bool isEventScript = false, std::string scriptName = {})
        : Name(std::move(name)),
          ScriptName(std::move(scriptName)),
          AbsentFile(std::move(absentFile)),
          PresentFile(presentFile.empty() ? AbsentFile : std::move(presentFile)),
          Route(std::move(route)),
          IsEventScript(isEventScript) {}

    std::string ToString() const {
        return "[Script: Name=" + Name + ", AbsentFile=" + AbsentFile + ", PresentFile=" + PresentFile + "]";
    }

    std::string Name;
    /// The key of the data-table row; empty for a descriptor built in code.
    std::string ScriptName;
    /// The variant played when the player missed the chat.
    std::string AbsentFile;
    std::string PresentFile;
    std::string Route;
    bool IsEventScript;
};

}  // namespace Nimbra::Archive
