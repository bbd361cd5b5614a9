#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/storage/error_code.h"

namespace Nimbra::Cloud::Save {
class Email;
class Heart;
class PhoneCall;
class SaveState;
class Script;
class TextMessage;
}  // namespace Nimbra::Cloud::Save

namespace Nimbra::Storage::Persistent {

/// Keeps the live slot on the device: six files in the user's save folder, and again in a copy folder.
/// Each folder's six files come with a manifest of their checksums, and the seven are swapped in together. A commit
/// writes the files that changed and keeps the others from the set before, as they were checked.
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
    static Message BuildErrorCodeMessage(ErrorCode code);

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

    static Message SaveTextMessage(bool toCopy = false);
    static Message SavePhoneCalls(bool toCopy = false);
    static Message SaveScripts(bool toCopy = false);
    static Message SaveEmails(bool toCopy = false);
    static Message SaveHeart(bool toCopy = false);
    static Message SaveSaveState(bool toCopy = false);
    /// Changes all six files, or none.
    static Message SaveAllData(bool toCopy = false);
    static Message SaveAllDataToCopy();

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

    static std::vector<std::shared_ptr<Cloud::Save::TextMessage>> LoadTextMessages();
    static std::vector<std::shared_ptr<Cloud::Save::PhoneCall>> LoadPhoneCalls();
    static std::vector<std::shared_ptr<Cloud::Save::Script>> LoadScripts();
    static std::vector<std::shared_ptr<Cloud::Save::Email>> LoadEmails();
    static std::shared_ptr<Cloud::Save::Heart> LoadHeart();
    static std::shared_ptr<Cloud::Save::SaveState> LoadSaveState();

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

    // Checks of a folder's files against the records in memory: each must hold the bytes that they give.

    static bool AreTextMessagesValidFromPath(const std::string& folder);
    static bool ArePhoneCallsValidFromPath(const std::string& folder);
    static bool AreScriptsValidFromPath(const std::string& folder);
    static bool AreEmailsValidFromPath(const std::string& folder);
    static bool IsHeartValidFromPath(const std::string& folder);
    static bool IsSaveStateValidFromPath(const std::string& folder);
    /// Every file but the save state.
    static bool IsDataFromPathValid(const std::string& folder);
    static bool IsArchiveIntegrityMaintained(bool copy);
    static bool IsTextMessageArchiveIntegrityMaintained(bool copy);
    static bool IsPhoneCallArchiveIntegrityMaintained(bool copy);
    static bool IsScriptArchiveIntegrityMaintained(bool copy);
    static bool IsEmailArchiveIntegrityMaintained(bool copy);
    static bool IsHeartArchiveIntegrityMaintained(bool copy);
    static bool IsSaveStateArchiveIntegrityMaintained(bool copy);
    static bool IsZipIntegrityMaintained();

    static void DeleteAllData();
};

}  // namespace Nimbra::Storage::Persistent
