#include "progress/storage/persistent/arbiter.h"

#include <cctype>

#include "foundation/config/constants.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/npc_profile.h"
#include "interface/control/user_interface.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/storage/control.h"
#include "progress/storage/persistent/commit.h"
#include "progress/storage/persistent/known_sets.h"
#include "progress/storage/persistent/serialized_files.h"
#include "progress/storage/persistent/slot_file.h"
#include "web_service/native/manager.h"

namespace Nimbra::Storage::Persistent {

namespace {

namespace Files = Platform::Files;
namespace Text = Platform::Text;
using Cloud::Manager;
using Nimbra::Control::Level;
using Nimbra::Control::Loggly;
using Nimbra::Control::UserInterface;
using Platform::StoredSettings;
using Condition = SaveSet::Condition;
using namespace SetFiles;
namespace LOCATION = Constants::SETTING::DEFAULT::STORAGE_LOCATION;

using Message = Arbiter::Message;

/// What the player is told of a failure to store: a full storage asks for room, a data folder replaced under the game
/// says that nothing more is saved there, and anything else asks for another try.
constexpr std::pair<ErrorCode, const char*> kErrorTexts[]{
    {ErrorCode::DiskFull, "general.save_failed_full"},
    {ErrorCode::FolderReplaced, "general.save_folder_replaced"},
};

/// The names of the folders where the damaged files were last set aside: the newest copies, which outlast the
/// player's choice.
std::vector<std::string> keptAside;
constexpr char kAside[] = "-damaged";

/// Where the six files may be read from, the better first: the newest sound set alone, the save folder's where both
/// are as new; else the sets without a manifest.
std::vector<std::string> ReadableFolders() {
    const SaveSet &save = KnownSets::Of(Arbiter::Folder(false)), &copy = KnownSets::Of(Arbiter::Folder(true));
    if (save.condition == Condition::Sound &&
        (copy.condition != Condition::Sound || save.generation >= copy.generation))
        return {Arbiter::Folder(false)};
    if (copy.condition == Condition::Sound) return {Arbiter::Folder(true)};
    std::vector<std::string> unsigned_;
    for (const bool copy : {false, true}) {
        if (KnownSets::Of(Arbiter::Folder(copy)).condition == Condition::Unsigned)
            unsigned_.push_back(Arbiter::Folder(copy));
    }
    return unsigned_;
}

/// Reads the file from the first of the folders where it reads, and holds its bytes; the folder's check gave their
/// sum where the folder holds a sound set.
template <class T>
std::optional<T> ReadHeld(const SlotFile<T>& file, const std::vector<std::string>& folders, KnownSets::Held* held) {
    for (const auto& folder : folders) {
        auto bytes = Files::Read(file.In(folder));
        auto records = bytes ? Control::Parse<T>(*bytes, file.In(folder)) : std::nullopt;
        if (!records) continue;
        if (held) {
            const auto& sums = KnownSets::Of(folder).sums;
            const auto sum = sums.find(file.name);
            (*held)[file.name] = sum == sums.end()
                                     ? FileBytes::Of(std::move(*bytes))
                                     : FileBytes{std::make_shared<const std::string>(std::move(*bytes)), sum->second};
        }
        return records;
    }
    return std::nullopt;
}

/// Where a start found the two folders apart, or one damaged, brings the other folder to the set that it read, before
/// play goes on. A failure is logged, and the next commit writes that folder in full.
void BringBothFoldersToTheNewestSet() {
    const auto folders = ReadableFolders();
    if (folders.size() != 1) return;
    const bool readCopy = folders.front() == Arbiter::Folder(true);
    const SaveSet &read = KnownSets::Of(Arbiter::Folder(readCopy)), &other = KnownSets::Of(Arbiter::Folder(!readCopy));
    if (read.condition != Condition::Sound) return;
    if (other.condition == Condition::Sound && other.sums == read.sums && other.generation == read.generation) return;
    Platform::Log::Info("The {} is behind the set that the start read, and is brought to it",
                        readCopy ? "save folder" : "copy folder");
    Commit::Run(!readCopy, {});
}

std::string CurrentRoot() { return Native::Manager::GetSaveDataPath() + "/"; }
std::string InternalRoot() { return Native::Manager::GetInternalPersistentPath() + "/"; }
std::string ExternalRoot() { return Native::Manager::GetExternalPersistentPath() + "/"; }
std::string StagingFolder() { return Arbiter::BuildSavePath("", true, false); }
std::string ArchivePath() { return Arbiter::BuildCopyPath() + ".zip"; }
/// Where a slot archive from the object store waits to be unpacked, a name for each account of the device.
std::string DownloadStem(const std::string& root = CurrentRoot()) {
    return root + NAME::TEMP_PATH + "/" + Manager::GetUserId() + "-download";
}
/// Where the check of a slot archive unpacks it.
std::string ZipCheckFolder(const std::string& root = CurrentRoot()) {
    return root + NAME::BASE_PATH + "/" + Manager::GetUserId() + "-zip-check";
}
std::string LocationKey() { return Text::Format(Constants::SETTING::PREFS::STORAGE_LOCATION, Arbiter::UserId); }

List<Save::PhoneCall> WithCorrectedSections(List<Save::PhoneCall> calls) {
    for (const auto& call : calls) {
        if (call->Script.empty()) continue;
        const std::string section = UserInterface::CheckFixFile(call->Script, call->Section);
        if (section != call->Section) call->Section = section;
    }
    return calls;
}

/// A file that an archive lacks reads as empty, but one that it holds must be sound. The save state is the slot
/// document's, so the archive's is never read.
template <class T>
bool IsMissingOrSound(const SlotFile<T>& file) {
    return file.name == std::string_view(NAME::SAVE_STATE) || !Files::Exists(file.In(StagingFolder())) ||
           file.Read(StagingFolder());
}

template <class T>
T ReadStaged(const SlotFile<T>& file) {
    return file.WithoutGaps(file.Read(StagingFolder()).value_or(T()));
}

std::vector<std::string> PlayDataFolders() {
    return {Arbiter::BuildInternalCopyPath(), Arbiter::BuildInternalSavePath(), Arbiter::BuildExternalCopyPath(),
            Arbiter::BuildExternalSavePath()};
}

/// What writes cut off by a kill leave: a slot archive that was never sent, a download never unpacked, an archive's
/// check never ended, sets never swapped in, folders taken away but not yet deleted, and unfinished files. No other
/// game writes there, since one game holds the data folder.
void RemoveLeftovers() {
    Control::Remove(ArchivePath());
    for (const auto& root : {InternalRoot(), ExternalRoot()}) {
        Control::Remove(DownloadStem(root) + ".zip");
        // Where every account's download once waited; it is unpacked as soon as it is written, so nothing waits there.
        Control::Remove(root + NAME::TEMP_PATH + ".zip");
        Control::RemoveDirectory(ZipCheckFolder(root));
    }
    for (const bool copy : {false, true}) Control::RemoveDirectory(Arbiter::Folder(copy) + "-next");
    Control::RemoveDirectory(StagingFolder());
    // The play data's folders, and those that hold them, where the check of the internal storage writes too.
    for (const auto& folder : PlayDataFolders()) {
        Control::RemoveDirectory(folder + "-trash");
        Files::DeleteUnfinished(folder);
        Files::DeleteUnfinished(Files::Path(folder).parent_path());
    }
}

void ForgetMemberProfiles() {
    namespace PROFILE = Constants::MEMBER_PROFILE;
    for (const auto* keys : {&PROFILE::FACE_OLD_ID, &PROFILE::BG_OLD_ID, &PROFILE::TEXT_OLD_ID}) {
        for (const auto& key : *keys) StoredSettings::DeleteKey(key);
    }
    Nimbra::Control::NPCProfile::CleanOldProfile();
}

/// Takes a folder away in one step, so that an interrupted deletion leaves no half of a game.
void Discard(const std::string& folder) {
    KnownSets::ForgetAll();
    KnownSets::ReleaseNewest();
    const std::string trash = folder + "-trash";
    Control::RemoveDirectory(trash);
    const bool moved = Files::FolderExists(folder) && Files::Move(folder, trash);
    Control::RemoveDirectory(moved ? trash : folder);
}

/// Whether a folder's name is that of a copy of the folder `folder` set aside: "-damaged" after it, then perhaps a
/// number.
bool IsAsideOf(const std::string& name, const std::string& folder) {
    const std::string aside = folder + kAside,
                      number = name.starts_with(aside + "-") ? name.substr(aside.size() + 1) : "";
    return name == aside || (!number.empty() &&
                             std::ranges::all_of(number, [](unsigned char digit) { return std::isdigit(digit) != 0; }));
}

bool HoldsTheSameFiles(const std::string& one, const std::string& other) {
    const auto files = Files::List(one), others = Files::List(other);
    return std::ranges::equal(files, others, [](const Files::Path& file, const Files::Path& another) {
        return file.filename() == another.filename() && Files::Read(file) == Files::Read(another);
    });
}

void SetStorage(int location, bool returnToLogin) {
    Arbiter::SetStorageLocationPreference(location);
    if (returnToLogin) Level::LoadLogin(true);
}

}  // namespace

std::string Arbiter::BuildPath(const std::string& root, const std::string& fileName, bool temp, bool copy) {
    std::string path =
        root + (temp ? NAME::TEMP_PATH : NAME::BASE_PATH) + "/" + Text::Format(NAME::SAVE_PATH, Manager::GetUserId());
    if (copy) path += "-copy";
    return fileName.empty() ? path : path + "/" + fileName;
}

std::string Arbiter::Folder(bool copy) { return BuildSavePath("", false, copy); }

std::string Arbiter::BuildSavePath(const std::string& fileName, bool temp, bool copy) {
    return BuildPath(CurrentRoot(), fileName, temp, copy);
}

std::string Arbiter::BuildCopyPath(const std::string& fileName) { return BuildSavePath(fileName, false, true); }

std::string Arbiter::BuildInternalSavePath(const std::string& fileName, bool temp, bool copy) {
    return BuildPath(InternalRoot(), fileName, temp, copy);
}

std::string Arbiter::BuildInternalCopyPath(const std::string& fileName) {
    return BuildInternalSavePath(fileName, false, true);
}

std::string Arbiter::BuildExternalSavePath(const std::string& fileName, bool temp, bool copy) {
    return BuildPath(ExternalRoot(), fileName, temp, copy);
}

std::string Arbiter::BuildExternalCopyPath(const std::string& fileName) {
    return BuildExternalSavePath(fileName, false, true);
}

Message Arbiter::BuildErrorCodeMessage(ErrorCode code) {
    if (code == ErrorCode::OK) return std::nullopt;
    for (const auto& [known, key] : kErrorTexts) {
        if (code == known) return Localization::Translation::Get(key);
    }
    return Localization::Translation::Get("general.save_failed");
}

std::string Arbiter::BuildSettingsFailureMessage() {
    return BuildErrorCodeMessage(Control::CodeOf(StoredSettings::LastSaveError()))
        .value_or(Localization::Translation::Get("general.save_failed"));
}

int Arbiter::StorageLocationPreference() {
    return UserId ? StoredSettings::GetInt(LocationKey(), LOCATION::INTERNAL) : LOCATION::EXTERNAL;
}

void Arbiter::SetStorageLocationPreference(int location) {
    if (!UserId) return;
    StoredSettings::SetInt(LocationKey(), location);
    StoredSettings::Save();
}

bool Arbiter::HasStorageLocationPreference() { return UserId && StoredSettings::HasKey(LocationKey()); }
bool Arbiter::IsInternalStorageLocationPreference() { return StorageLocationPreference() == LOCATION::INTERNAL; }
bool Arbiter::IsExternalStorageLocationPreference() { return StorageLocationPreference() == LOCATION::EXTERNAL; }
void Arbiter::SetStorageToInternal(bool returnToLogin) { SetStorage(LOCATION::INTERNAL, returnToLogin); }
void Arbiter::SetStorageToExternal(bool returnToLogin) { SetStorage(LOCATION::EXTERNAL, returnToLogin); }
bool Arbiter::HasInternalSaveData() { return HasSaveDataAtLocation(InternalRoot()); }
bool Arbiter::HasExternalSaveData() { return HasSaveDataAtLocation(ExternalRoot()); }

bool Arbiter::HasSaveDataAtLocation(const std::string& root) {
    return Files::Exists(BuildPath(root, NAME::SAVE_STATE, false, false));
}

Message Arbiter::Store(FileSet changed) {
    if (Message failure = Commit::Run(true, changed)) return failure;
    // The copy's set is now the newest: the save folder takes its files as they are, without a look at the records.
    return Commit::Run(false, {});
}

Message Arbiter::StoreInFolder(FileSet changed, bool copy) { return Commit::Run(copy, changed); }

bool Arbiter::HoldsNewestSet(bool copy) { return Commit::ReadsBack(Folder(copy)); }

bool Arbiter::IsSaveDataDamaged() {
    // A load checks each set afresh, and once: the reads that follow go by what this found.
    KnownSets::ForgetAll();
    KnownSets::ReleaseNewest();
    Commit::ForgetReadBacks();
    const Condition save = KnownSets::Of(Folder(false)).condition, copy = KnownSets::Of(Folder(true)).condition;
    if (save == Condition::Sound || copy == Condition::Sound) return false;
    const auto folders = ReadableFolders();
    if (folders.empty()) return save == Condition::Damaged || copy == Condition::Damaged;
    // Sets from before the manifest are damaged only where a file that is there reads nowhere.
    return Any([&](const auto& file) { return file.IsUnreadableIn(folders); });
}

Message Arbiter::SetDamagedDataAside() {
    keptAside.clear();
    for (const bool copy : {false, true}) {
        const std::string folder = Folder(copy);
        if (!Files::FolderExists(folder)) continue;
        std::string aside = folder + kAside;
        for (int number = 2; Files::FolderExists(aside) && !HoldsTheSameFiles(aside, folder); ++number)
            aside = folder + kAside + "-" + std::to_string(number);
        keptAside.push_back(Files::Path(aside).filename().string());
        if (Files::FolderExists(aside)) continue;  // Kept at an earlier start.
        for (const auto& file : Files::List(folder)) {
            if (!Files::Copy(file, Files::Path(aside) / file.filename())) return BuildErrorCodeMessage(ErrorCode::IO);
        }
    }
    return std::nullopt;
}

void Arbiter::DiscardDamagedData() {
    Discard(Folder(false));
    Discard(Folder(true));
}

void Arbiter::RemoveOlderDamagedCopies() {
    if (keptAside.empty()) return;
    for (const bool copy : {false, true}) {
        const Files::Path folder = Folder(copy);
        for (const auto& aside : Files::ListFolders(folder.parent_path())) {
            const std::string name = aside.filename().string();
            if (IsAsideOf(name, folder.filename().string()) && std::ranges::find(keptAside, name) == keptAside.end())
                Control::RemoveDirectory(aside);
        }
    }
    keptAside.clear();
}

void Arbiter::Load(bool withSaveState) {
    RemoveLeftovers();
    const auto folders = ReadableFolders();
    KnownSets::Held held;
    ForEach([&](const auto& file) {
        auto records = ReadHeld(file, folders, &held);
        // Before the records are mended for play, so that a mend shows as a change.
        if (const auto read = held.find(file.name); records && read != held.end())
            SerializedFiles::Adopt(file, *records, read->second);
        if (file.kind != SaveFile::SaveState || withSaveState)
            file.InMemory() = file.WithoutGaps(records.value_or(typename decltype(records)::value_type()));
    });
    kPhoneCalls.InMemory() = WithCorrectedSections(kPhoneCalls.InMemory());
    KnownSets::HoldNewest(std::move(held));
    BringBothFoldersToTheNewestSet();
}

template <class T>
std::optional<T> Arbiter::Read(const SlotFile<T>& file) {
    return ReadHeld(file, ReadableFolders(), nullptr);
}

template std::optional<List<Save::TextMessage>> Arbiter::Read(const SlotFile<List<Save::TextMessage>>&);
template std::optional<List<Save::PhoneCall>> Arbiter::Read(const SlotFile<List<Save::PhoneCall>>&);
template std::optional<List<Save::Script>> Arbiter::Read(const SlotFile<List<Save::Script>>&);
template std::optional<List<Save::Email>> Arbiter::Read(const SlotFile<List<Save::Email>>&);
template std::optional<std::shared_ptr<Save::Heart>> Arbiter::Read(const SlotFile<std::shared_ptr<Save::Heart>>&);
template std::optional<std::shared_ptr<Save::SaveState>> Arbiter::Read(
    const SlotFile<std::shared_ptr<Save::SaveState>>&);

// The archive holds the six files alone, as it always has; the manifest is made again where one is unpacked.
std::optional<std::string> Arbiter::CompressAllData() {
    return Control::Compress(BuildCopyPath(), {SaveSet::kManifest});
}

Message Arbiter::DeleteCompressedData() {
    const auto result = Files::Delete(ArchivePath());
    if (result) return std::nullopt;
    Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                      "Nimbra.Storage.Persistent.Arbiter.DeleteCompressedData : " + result.Message);
    return BuildErrorCodeMessage(Control::CodeOf(result.Kind));
}

void Arbiter::RemoveCopyData() {
    KnownSets::ForgetAll();  // The save folder's set may be waiting for its flushes, with the copy's on the disk.
    Control::RemoveDirectory(BuildCopyPath());
    Control::Remove(ArchivePath());
}

Message Arbiter::WriteNewPersistentData(const std::optional<std::string>& archive) {
    return BuildErrorCodeMessage(archive ? Control::Write(*archive, DownloadStem() + ".zip") : ErrorCode::IO);
}

Message Arbiter::DecompressAllData() {
    RemoveStagedData();
    const bool unpacked = Control::Decompress(DownloadStem(), StagingFolder(), true) == ErrorCode::OK &&
                          !Files::List(StagingFolder()).empty() &&
                          !Any([](const auto& file) { return !IsMissingOrSound(file); }) &&
                          !Commit::ToStaging(StagingFolder(), false);
    if (unpacked) return std::nullopt;
    RemoveStagedData();
    return BuildErrorCodeMessage(ErrorCode::IO);
}

void Arbiter::LoadStagedRecords() {
    kPhoneCalls.InMemory() = WithCorrectedSections(ReadStaged(kPhoneCalls));
    kScripts.InMemory() = ReadStaged(kScripts);
    kEmails.InMemory() = ReadStaged(kEmails);
    kHeart.InMemory() = kHeart.Read(StagingFolder()).value_or(std::make_shared<Save::Heart>());
    kTextMessages.InMemory() = ReadStaged(kTextMessages);
}

Message Arbiter::SaveAllDataToStaging() { return Commit::ToStaging(StagingFolder(), true); }

Message Arbiter::ReplaceAllDataWithStaged() {
    const std::string save = BuildSavePath();
    KnownSets::ForgetAll();
    // Readers fall back to the copy folder, so the old game waits there until the new one is in place.
    if (Files::FolderExists(save)) {
        Discard(BuildCopyPath());
        if (!Files::Move(save, BuildCopyPath())) return BuildErrorCodeMessage(ErrorCode::IO);
    }
    if (!Files::Move(StagingFolder(), save)) return BuildErrorCodeMessage(ErrorCode::IO);

    ForgetMemberProfiles();
    for (const auto& folder : PlayDataFolders()) {
        if (folder != save) Discard(folder);
    }
    return std::nullopt;
}

void Arbiter::RemoveStagedData() { Control::RemoveDirectory(StagingFolder()); }

bool Arbiter::IsZipIntegrityMaintained() {
    const std::string scratch = ZipCheckFolder();
    Control::RemoveDirectory(scratch);
    Control::Decompress(BuildCopyPath(), scratch, false);
    const bool valid = Commit::HoldsNewest(scratch);
    Control::RemoveDirectory(scratch);
    return valid;
}

void Arbiter::DeleteAllData() {
    ForgetMemberProfiles();
    for (const auto& folder : PlayDataFolders()) Discard(folder);
}

}  // namespace Nimbra::Storage::Persistent
