/*
 * Reads built-in texts through the resource loader, and reads or replaces files on disk by their
 * path.
 */
#include "foundation/resource_text_file_read_write.h"

#include "platform/engine/resources.h"
#include "platform/files.h"

namespace Nimbra {

std::optional<std::string> ResourceTextFileReadWrite::ReadTextFile(const std::string& sFileName) {
    constexpr std::string_view folder = "Resources/";
    constexpr std::string_view ending = ".txt";
    std::string_view name = sFileName;
    // Both parts are optional, so "Resources/a/b.txt" and "a/b" load the same resource, "a/b". The
    // comparison is case-sensitive.
    if (name.starts_with(folder)) name.remove_prefix(folder.size());
    if (name.ends_with(ending)) name.remove_suffix(ending.size());
    return Platform::Resources::LoadText(name);
}

std::optional<std::string> ResourceTextFileReadWrite::ReadEditorTextFile(const std::string& sFileName) {
    return Platform::Files::Read(sFileName);
}

bool ResourceTextFileReadWrite::WriteTextFile(const std::string& sFilePathAndName, const std::string& sTextContents) {
    // The line break is added even when the text already ends with one.
    return static_cast<bool>(Platform::Files::Write(sFilePathAndName, sTextContents + "\n"));
}

}  // namespace Nimbra
