/*
 * Wraps the platform's file and zip calls so that failures come back as an ErrorCode or an empty
 * optional. Writes, from Save's serialized graphs or from raw bytes, meet in WriteLogged, and Load
 * takes its bytes from ReadGraph before parsing them. LogFailure gives the logged failures one
 * format and one event name.
 */
#include "progress/storage/control.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/zip.h"

namespace Nimbra::Storage {

namespace {

namespace Files = Platform::Files;
namespace Text = Platform::Text;
using Nimbra::Control::Loggly;

void LogFailure(const std::string& operation, const std::string& message, const std::string& path,
                const char* pathLabel = "path") {
    Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                      Text::Format("{0} : {1}, {2} = {3}", operation, message, pathLabel, path));
}

}  // namespace

// Callers turn these codes into what the player reads: DiskFull and FolderReplaced have texts of
// their own, the other failures share a general one. An error without a case here counts as IO.
ErrorCode Control::CodeOf(Files::Error error) {
    switch (error) {
        case Files::Error::None:
            return ErrorCode::OK;
        case Files::Error::AccessDenied:
            return ErrorCode::Unauthorized;
        case Files::Error::InvalidPath:
            return ErrorCode::Argument;
        case Files::Error::PathTooLong:
            return ErrorCode::PathTooLong;
        case Files::Error::NotFound:
            return ErrorCode::DirectoryNotFound;
        case Files::Error::NotSupported:
            return ErrorCode::NotSupported;
        case Files::Error::DiskFull:
            return ErrorCode::DiskFull;
        case Files::Error::Replaced:
            return ErrorCode::FolderReplaced;
        default:
            return ErrorCode::IO;
    }
}

ErrorCode Control::Write(std::string_view bytes, const std::string& path, Files::Sync sync) {
    return WriteLogged(bytes, path, "Nimbra.Storage.Control.Write", sync);
}

// `operation` tells Save from Write in the log. A blank path never reaches the disk: it becomes
// InvalidPath, is logged like a failed write and returns Argument.
ErrorCode Control::WriteLogged(std::string_view bytes, const std::string& path, const char* operation,
                               Files::Sync sync) {
    const auto result = Text::IsBlank(path) ? Files::Result{Files::Error::InvalidPath, "The path is empty"}
                                            : Files::Write(path, bytes, Files::Access::Default, sync);
    if (!result) LogFailure(operation, result.Message, path);
    return CodeOf(result.Kind);
}

std::optional<std::string> Control::ReadGraph(const std::string& path) {
    // A missing file is an ordinary case, such as a first run, so it is not logged; a file that
    // exists but cannot be read is.
    if (!Files::Exists(path)) return std::nullopt;
    auto bytes = Files::Read(path);
    if (!bytes) LogLoadFailure("The file cannot be read", path);
    return bytes && !bytes->empty() ? bytes : std::nullopt;
}

// Lets the Load and Parse templates in the header log, since LogFailure is visible in this source
// file alone.
void Control::LogLoadFailure(const std::string& message, const std::string& path) {
    LogFailure("Nimbra.Storage.Control.Load", message, path);
}

// The result is dropped; a caller that must know whether the deletion worked calls Files::Delete
// itself, as Arbiter::DeleteCompressedData does.
void Control::Remove(const std::string& path) { Files::Delete(path); }

void Control::RemoveDirectory(const std::string& path) { Files::DeleteFolder(path); }

void Control::CreateDirectory(const std::string& path) {
    const Files::Path given(path);
    // Only the last part counts: "a/b.dat" makes "a", "a/b" makes "a/b", and a folder named
    // "a/v1.2" would make just "a".
    const bool namesFile = Text::Contains(given.filename().string(), ".");
    const auto result = Files::CreateFolder(namesFile ? given.parent_path() : given);
    if (!result) LogFailure("Nimbra.Storage.Control.CreateDirectory", result.Message, path);
}

std::optional<std::string> Control::Compress(const std::string& folder, const std::vector<std::string>& leaveOut) {
    if (!Files::FolderExists(folder)) return std::nullopt;
    const std::string archive = folder + ".zip";
    Platform::Zip::PackFolder(folder, archive, leaveOut);  // The caller tests the archive by unpacking it.
    return archive;
}

ErrorCode Control::Decompress(const std::string& archiveStem, const std::string& targetFolder, bool removeArchive) {
    const std::string archive = archiveStem + ".zip";
    const auto result = Platform::Zip::Extract(archive, targetFolder);
    if (!result) LogFailure("Nimbra.Storage.Control.Decompress", result.Message, archive, "compressedFile");
    // Runs after the failure is logged and whatever the result. Pass false where the archive is
    // still needed, as the integrity check does before sending.
    if (removeArchive) Remove(archive);
    return result ? ErrorCode::OK : ErrorCode::IO;
}

}  // namespace Nimbra::Storage
