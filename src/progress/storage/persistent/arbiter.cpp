#include "progress/storage/persistent/arbiter.h"

#include <cctype>

#include "foundation/config/constants.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "game_flow/control/npc_profile.h"
#include "interface/control/user_interface.h"
#include "platform/files.h"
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

constexpr std::pair<ErrorCode, const char*> kErrorTexts[]{
    {ErrorCode::Unauthorized, "Unable to access local storage device."},
    {ErrorCode::Argument, "Unable to write to path."},
    {ErrorCode::ArgumentNull, "Unable to store data."},
    {ErrorCode::PathTooLong, "Unable to store data locally."},
    {ErrorCode::DirectoryNotFound, "Unable to find a valid storage device."},
    {ErrorCode::IO, "Unable to store data to local device."},
    {ErrorCode::NotSupported, "Unable to write data."},
};

std::string Folder(bool copy) { return Arbiter::BuildSavePath("", false, copy); }

/// The names of the folders where the damaged files were last set aside: the newest copies, which outlast the
/// player's choice.
std::vector<std::string> keptAside;
constexpr char kAside[] = "-damaged";

/// Where the six files may be read from, the better first: the newest sound set alone, the save folder's where both
/// are as new; else the sets without a manifest.
std::vector<std::string> ReadableFolders() {
    const SaveSet &save = KnownSets::Of(Folder(false)), &copy = KnownSets::Of(Folder(true));
    if (save.condition == Condition::Sound &&
        (copy.condition != Condition::Sound || save.generation >= copy.generation))
        return {Folder(false)};
    if (copy.condition == Condition::Sound) return {Folder(true)};
    std::vector<std::string> unsigned_;
    for (const bool copy : {false, true}) {
        if (KnownSets::Of(Folder(copy)).condition == Condition::Unsigned) unsigned_.push_back(Folder(copy));
    }
    return unsigned_;
}

template <class T>
T ReadWithFallback(const SlotFile<T>& file) {
    std::optional<T> stored;
    for (const auto& folder : ReadableFolders()) {
        if ((stored = file.Read(folder))) break;
    }
    return file.WithoutGaps(stored.value_or(T()));
}

/// Whether the folder's files give what memory holds. A read-back that fails shows that the folder is not what its
/// check found: its next commit writes it from memory.
bool ReadsBack(bool (*isValid)(const std::string& folder), bool copy) {
    const bool valid = isValid(Folder(copy));
    if (!valid) KnownSets::Distrust(Folder(copy));
    return valid;
}

std::string CurrentRoot() { return Native::Manager::GetSaveDataPath() + "/"; }
std::string InternalRoot() { return Native::Manager::GetInternalPersistentPath() + "/"; }
std::string ExternalRoot() { return Native::Manager::GetExternalPersistentPath() + "/"; }
std::string StagingFolder() { return Arbiter::BuildSavePath("", true, false); }
std::string ArchivePath() { return Arbiter::BuildCopyPath() + ".zip"; }
std::string DownloadStem() { return CurrentRoot() + NAME::TEMP_PATH; }
std::string LocationKey() { return Text::Format(Constants::SETTING::PREFS::STORAGE_LOCATION, Arbiter::UserId); }

Message WriteManifest(const std::string& folder) {
    const auto sums = SaveSet::SumsIn(folder);
    const auto text = sums ? SaveSet::ManifestText(*sums, KnownSets::NewestGeneration() + 1) : "";
    return Arbiter::BuildErrorCodeMessage(sums ? Control::Write(text, folder + "/" + SaveSet::kManifest)
                                               : ErrorCode::IO);
}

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

/// Whether the folder's file holds the bytes that the records in memory give.
template <class T>
bool HoldsWhatMemoryHolds(const SlotFile<T>& file, const std::string& folder) {
    return file.IsHeld() && Files::Read(file.In(folder)) == SerializedFiles::Of(file);
}

bool HoldsTheSameFiles(const std::string& one, const std::string& other) {
    const auto files = Files::List(one), others = Files::List(other);
    return std::ranges::equal(files, others, [](const Files::Path& file, const Files::Path& another) {
        return file.filename() == another.filename() && Files::Read(file) == Files::Read(another);
    });
}

std::vector<std::string> PlayDataFolders() {
    return {Arbiter::BuildInternalCopyPath(), Arbiter::BuildInternalSavePath(), Arbiter::BuildExternalCopyPath(),
            Arbiter::BuildExternalSavePath()};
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
    for (const auto& [known, text] : kErrorTexts) {
        if (code == known) return text;
    }
    return std::nullopt;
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

Message Arbiter::SaveTextMessage(bool toCopy) { return Commit::Run(toCopy, kTextMessages.name); }
Message Arbiter::SavePhoneCalls(bool toCopy) { return Commit::Run(toCopy, kPhoneCalls.name); }
Message Arbiter::SaveScripts(bool toCopy) { return Commit::Run(toCopy, kScripts.name); }
Message Arbiter::SaveEmails(bool toCopy) { return Commit::Run(toCopy, kEmails.name); }
Message Arbiter::SaveHeart(bool toCopy) { return Commit::Run(toCopy, kHeart.name); }
Message Arbiter::SaveSaveState(bool toCopy) { return Commit::Run(toCopy, kSaveState.name); }

Message Arbiter::SaveAllData(bool toCopy) {
    // The six files change together, or a cut-off commit could leave a room seen without its hearts.
    return Commit::Run(toCopy, nullptr);
}

Message Arbiter::SaveAllDataToCopy() { return SaveAllData(true); }

bool Arbiter::IsSaveDataDamaged() {
    KnownSets::ForgetAll();  // A load checks each set afresh, and once: the reads that follow go by what this found.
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

List<Save::TextMessage> Arbiter::LoadTextMessages() { return ReadWithFallback(kTextMessages); }
List<Save::PhoneCall> Arbiter::LoadPhoneCalls() { return WithCorrectedSections(ReadWithFallback(kPhoneCalls)); }
List<Save::Script> Arbiter::LoadScripts() { return ReadWithFallback(kScripts); }
List<Save::Email> Arbiter::LoadEmails() { return ReadWithFallback(kEmails); }
std::shared_ptr<Save::Heart> Arbiter::LoadHeart() { return ReadWithFallback(kHeart); }
std::shared_ptr<Save::SaveState> Arbiter::LoadSaveState() { return ReadWithFallback(kSaveState); }

// The archive holds the six files alone, as it always has; the manifest is made again where one is unpacked.
std::optional<std::string> Arbiter::CompressAllData() {
    return Control::Compress(BuildCopyPath(), {SaveSet::kManifest});
}

Message Arbiter::DeleteCompressedData() {
    const auto result = Files::Delete(ArchivePath());
    if (result) return std::nullopt;
    Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                      "Nimbra.Storage.Persistent.Arbiter.DeleteCompressedData : " + result.Message);
    return BuildErrorCodeMessage(result.Kind == Files::Error::AccessDenied ? ErrorCode::Unauthorized : ErrorCode::IO);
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
                          !WriteManifest(StagingFolder());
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

Message Arbiter::SaveAllDataToStaging() { return Commit::ToStaging(StagingFolder()); }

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

bool Arbiter::AreTextMessagesValidFromPath(const std::string& folder) {
    return HoldsWhatMemoryHolds(kTextMessages, folder);
}
bool Arbiter::ArePhoneCallsValidFromPath(const std::string& folder) {
    return HoldsWhatMemoryHolds(kPhoneCalls, folder);
}
bool Arbiter::AreScriptsValidFromPath(const std::string& folder) { return HoldsWhatMemoryHolds(kScripts, folder); }
bool Arbiter::AreEmailsValidFromPath(const std::string& folder) { return HoldsWhatMemoryHolds(kEmails, folder); }
bool Arbiter::IsHeartValidFromPath(const std::string& folder) { return HoldsWhatMemoryHolds(kHeart, folder); }

bool Arbiter::IsSaveStateValidFromPath(const std::string& folder) {
    const auto state = kSaveState.Read(folder).value_or(nullptr);
    return state && !state->S_ID.empty() && !state->Route.empty();
}

bool Arbiter::IsDataFromPathValid(const std::string& folder) {
    return AreTextMessagesValidFromPath(folder) && ArePhoneCallsValidFromPath(folder) &&
           AreScriptsValidFromPath(folder) && AreEmailsValidFromPath(folder) && IsHeartValidFromPath(folder);
}

bool Arbiter::IsArchiveIntegrityMaintained(bool copy) { return ReadsBack(IsDataFromPathValid, copy); }
bool Arbiter::IsTextMessageArchiveIntegrityMaintained(bool copy) {
    return ReadsBack(AreTextMessagesValidFromPath, copy);
}
bool Arbiter::IsPhoneCallArchiveIntegrityMaintained(bool copy) { return ReadsBack(ArePhoneCallsValidFromPath, copy); }
bool Arbiter::IsScriptArchiveIntegrityMaintained(bool copy) { return ReadsBack(AreScriptsValidFromPath, copy); }
bool Arbiter::IsEmailArchiveIntegrityMaintained(bool copy) { return ReadsBack(AreEmailsValidFromPath, copy); }
bool Arbiter::IsHeartArchiveIntegrityMaintained(bool copy) { return ReadsBack(IsHeartValidFromPath, copy); }
bool Arbiter::IsSaveStateArchiveIntegrityMaintained(bool copy) { return ReadsBack(IsSaveStateValidFromPath, copy); }

bool Arbiter::IsZipIntegrityMaintained() {
    const std::string scratch = CurrentRoot() + NAME::BASE_PATH + "/" + Manager::GetUserId() + "-zip-check";
    Control::RemoveDirectory(scratch);
    Control::Decompress(BuildCopyPath(), scratch, false);
    const bool valid = IsDataFromPathValid(scratch);
    Control::RemoveDirectory(scratch);
    return valid;
}

void Arbiter::DeleteAllData() {
    ForgetMemberProfiles();
    for (const auto& folder : PlayDataFolders()) Discard(folder);
}

}  // namespace Nimbra::Storage::Persistent
