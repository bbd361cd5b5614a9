#pragma once

#include <optional>
#include <string>

namespace Nimbra {

class ResourceTextFileReadWrite {
public:
    /// A built-in text resource, named with or without "Resources/" and ".txt".
    static std::optional<std::string> ReadTextFile(const std::string& sFileName);
    /// A file on disk.
    static std::optional<std::string> ReadEditorTextFile(const std::string& sFileName);
    /// Replaces the file with the text and a line break; false when that fails.
    static bool WriteTextFile(const std::string& sFilePathAndName, const std::string& sTextContents);
};

}  // namespace Nimbra
