#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/storage/error_code.h"
#include "progress/storage/persistent/file_set.h"

namespace Nimbra::Storage::Persistent {

template <class T>
struct SlotFile;

/// Keeps the live slot on the device: six files in the user's save folder, and again in a copy folder.
/// Each folder's six files come with a manifest of their checksums, and the seven are swapped in together. A commit
/// writes the files that one action changed, and takes the others from the newest set.
/// Writers write the copy first; readers take the newer of the sets whose manifests hold and whose files read, by the
/// generation in their manifests, and the save folder's where both are as new.
/// A set without a manifest, written before there were any, is read file by file, falling back to the copy.
class Arbiter {
public:
    /// A text for the player on failure, nothing on success.
    using Message = std::optional<std::string>;

    static inline std::optional<std::string> UserId;

    /// `root` ends with a separator. An empty file name gives the folder.
    static std::string BuildPath(const std::string& root, const std::string& fileName, bool temp, bool copy);
    static std::string BuildSavePath(const std::string& fileName = {}, bool temp = false, bool copy = false);
    static std::string BuildCopyPath(const std::string& fileName = {});
    static std::string BuildInternalSavePath(const std::string& fileName = {}, bool temp = false, bool copy = false);
    static std::string BuildInternalCopyPath(const std::string& fileName = {});
    static std::string BuildExternalSavePath(const std::string& fileName = {}, bool temp = false, bool copy = false);
    static std::string BuildExternalCopyPath(const std::string& fileName = {});
    /// The save folder, or its copy.
    static std::string Folder(bool copy);
    static Message BuildErrorCodeMessage(ErrorCode code);
    /// The words for a failure to keep the device's settings, such as the id of a request before it leaves: as
    /// BuildErrorCodeMessage says of what the disk met there.
    static std::string BuildSettingsFailureMessage();

    static int StorageLocationPreference();
    static void SetStorageLocationPreference(int location);
    static bool HasStorageLocationPreference();
    static bool IsInternalStorageLocationPreference();
    static bool IsExternalStorageLocationPreference();
    static void SetStorageToInternal(bool returnToLogin);
    static void SetStorageToExternal(bool returnToLogin);
    static bool HasInternalSaveData();
    static bool HasExternalSaveData();
    static bool HasSaveDataAtLocation(const std::string& root);

    /// Commits the files that one action changed, first into the copy folder and then into the save folder. The files
    /// that it leaves alone come from the newest set: the one that the start read, or the last commit wrote.
    static Message Store(FileSet changed);
    /// The same, into one folder alone.
    static Message StoreInFolder(FileSet changed, bool copy);
    /// Whether the folder holds the newest set, byte for byte. A folder that does not gets its next set in full.
    static bool HoldsNewestSet(bool copy);

    /// Whether neither folder holds a set that can be trusted while some folder holds files that fail their manifest.
    /// It begins a load: both sets are checked afresh, and the reads that follow go by what it found.
    static bool IsSaveDataDamaged();
    /// Copies the damaged folders' files aside, where neither a reader nor a deletion of the play data goes. The
    /// folders stay as they are until the player has chosen a way on, so a start cut short asks again.
    static Message SetDamagedDataAside();
    /// Takes the damaged folders away, once their files are aside.
    static void DiscardDamagedData();
    /// Once the player has chosen a way on, removes the copies that earlier damage left aside, and keeps the newest.
    static void RemoveOlderDamagedCopies();

    /// Reads the newest set into the player's records, the save state only where asked, and holds its files for the
    /// commits that follow. A folder that is behind that set, or damaged, is then brought to it, and what a write cut
    /// off left behind goes.
    static void Load(bool withSaveState);
    /// What a start reads of the file: the newest sound set's, else the one of the sets without a manifest.
    template <class T>
    static std::optional<T> Read(const SlotFile<T>& file);

    static std::optional<std::string> CompressAllData();
    static Message DeleteCompressedData();
    static void RemoveCopyData();

    // A downloaded archive is written to the device, unpacked into a staging folder, and only then replaces the
    // save folder.

    static Message WriteNewPersistentData(const std::optional<std::string>& archive);
    /// Fails unless the staged files read back. The downloaded archive is deleted either way.
    static Message DecompressAllData();
    /// Replaces the player's five record groups by the staged ones.
    static void LoadStagedRecords();
    /// Writes the six files into the staging folder.
    static Message SaveAllDataToStaging();
    /// Deletes the play data and puts the staged files in its place, with a whole game on disk at every moment.
    static Message ReplaceAllDataWithStaged();
    static void RemoveStagedData();

    static bool IsZipIntegrityMaintained();

    static void DeleteAllData();
};

}  // namespace Nimbra::Storage::Persistent
