#include "progress/storage/persistent/arbiter.h"

#include "foundation/config/constants.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "game_flow/control/npc_profile.h"
#include "interface/control/user_interface.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/storage/control.h"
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
namespace LOCATION = Constants::SETTING::DEFAULT::STORAGE_LOCATION;
namespace NAME = Constants::STORAGE::PERSISTENT;
namespace Save = Cloud::Save;

using Message = Arbiter::Message;
template <class T>
using List = std::vector<std::shared_ptr<T>>;

constexpr std::pair<ErrorCode, const char*> kErrorTexts[]{
    {ErrorCode::Unauthorized, "Unable to access local storage device."},
    {ErrorCode::Argument, "Unable to write to path."},
    {ErrorCode::ArgumentNull, "Unable to store data."},
    {ErrorCode::PathTooLong, "Unable to store data locally."},
    {ErrorCode::DirectoryNotFound, "Unable to find a valid storage device."},
    {ErrorCode::IO, "Unable to store data to local device."},
    {ErrorCode::NotSupported, "Unable to write data."},
};

constexpr const char* kSetFiles[]{NAME::TEXT_MESSAGE, NAME::PHONE_CALL, NAME::SCRIPT,
                                  NAME::EMAIL,        NAME::HEART,      NAME::SAVE_STATE};
constexpr char kManifest[] = "manifest.txt";
constexpr char kManifestForm[] = "save-set 1\n";

std::string Folder(bool copy) { return Arbiter::BuildSavePath("", false, copy); }
std::string InFolder(const std::string& folder, const char* name) { return folder + "/" + name; }

/// The form's line, then a line for each file of the set that is there: its name and the SHA-256 of its bytes.
std::optional<std::string> ManifestOf(const std::string& folder) {
    std::string manifest = kManifestForm;
    for (const char* name : kSetFiles) {
        if (!Files::Exists(InFolder(folder, name))) continue;
        const auto bytes = Files::Read(InFolder(folder, name));
        if (!bytes) return std::nullopt;
        manifest += std::string(name) + " " + Platform::Codec::ToHex(Platform::Codec::Sha256(*bytes)) + "\n";
    }
    return manifest;
}

Message WriteManifest(const std::string& folder) {
    const auto manifest = ManifestOf(folder);
    return Arbiter::BuildErrorCodeMessage(manifest ? Control::Write(*manifest, InFolder(folder, kManifest))
                                                   : ErrorCode::IO);
}

enum class SetCondition { Missing, Unsigned, Sound, Damaged };

/// A set is sound when its manifest is what its files give now; one byte changed anywhere in the seven breaks that.
SetCondition Inspect(const std::string& folder) {
    if (!Files::Exists(InFolder(folder, kManifest))) {
        const bool held =
            std::ranges::any_of(kSetFiles, [&](const char* name) { return Files::Exists(InFolder(folder, name)); });
        return held ? SetCondition::Unsigned : SetCondition::Missing;
    }
    const auto manifest = Files::Read(InFolder(folder, kManifest));
    return manifest && manifest == ManifestOf(folder) ? SetCondition::Sound : SetCondition::Damaged;
}

/// Where the six files may be read from, the better first: a sound set alone; else the sets without a manifest.
std::vector<std::string> ReadableFolders() {
    std::vector<std::string> unsigned_;
    for (const bool copy : {false, true}) {
        const SetCondition condition = Inspect(Folder(copy));
        if (condition == SetCondition::Sound) return {Folder(copy)};
        if (condition == SetCondition::Unsigned) unsigned_.push_back(Folder(copy));
    }
    return unsigned_;
}

/// One of the six files, and the part of the player that it holds.
template <class T>
struct SlotFile {
    const char* name;
    T Cloud::Client::Player::*records;

    std::string In(const std::string& folder) const { return folder + "/" + name; }
    T& InMemory() const { return (*Manager::Player).*records; }
    std::optional<T> Read(const std::string& folder) const { return Control::Load<T>(In(folder)); }

    Message Write(const std::string& folder) const {
        return Arbiter::BuildErrorCodeMessage(
            Manager::Player && Exists(InMemory()) ? Control::Save(InMemory(), In(folder)) : ErrorCode::ArgumentNull);
    }

    bool IsHeld() const { return Manager::Player && Exists(InMemory()); }

    T ReadWithFallback() const {
        std::optional<T> stored;
        for (const auto& folder : ReadableFolders()) {
            if ((stored = Read(folder))) break;
        }
        return WithoutGaps(stored.value_or(T()));
    }

    /// Whether the file is there in one of these folders, but reads in none.
    bool IsUnreadableIn(const std::vector<std::string>& folders) const {
        bool present = false;
        for (const auto& folder : folders) {
            if (Read(folder)) return false;
            present |= Files::Exists(In(folder));
        }
        return present;
    }

    bool HasSameLength(const std::string& folder) const {
        const auto stored = Read(folder);
        return stored && Manager::Player && stored->size() == InMemory().size();
    }

    static bool Exists(const T& graph) {
        if constexpr (requires { graph.get(); }) return graph != nullptr;
        return true;
    }

    static T WithoutGaps(T graph) {
        if constexpr (requires { graph.size(); }) std::erase(graph, nullptr);
        return graph;
    }
};

using Cloud::Client::Player;
constexpr SlotFile<List<Save::TextMessage>> kTextMessages{NAME::TEXT_MESSAGE, &Player::TextMessages};
constexpr SlotFile<List<Save::PhoneCall>> kPhoneCalls{NAME::PHONE_CALL, &Player::CallHistory};
constexpr SlotFile<List<Save::Script>> kScripts{NAME::SCRIPT, &Player::Scripts};
constexpr SlotFile<List<Save::Email>> kEmails{NAME::EMAIL, &Player::Emails};
constexpr SlotFile<std::shared_ptr<Save::Heart>> kHeart{NAME::HEART, &Player::Heart};
constexpr SlotFile<std::shared_ptr<Save::SaveState>> kSaveState{NAME::SAVE_STATE, &Player::CurrentSaveState};

std::string CurrentRoot() { return Native::Manager::GetSaveDataPath() + "/"; }
std::string InternalRoot() { return Native::Manager::GetInternalPersistentPath() + "/"; }
std::string ExternalRoot() { return Native::Manager::GetExternalPersistentPath() + "/"; }
std::string StagingFolder() { return Arbiter::BuildSavePath("", true, false); }
std::string ArchivePath() { return Arbiter::BuildCopyPath() + ".zip"; }
std::string DownloadStem() { return CurrentRoot() + NAME::TEMP_PATH; }
std::string LocationKey() { return Text::Format(Constants::SETTING::PREFS::STORAGE_LOCATION, Arbiter::UserId); }

Message WriteAll(const std::string& folder) {
    if (auto failure = kTextMessages.Write(folder)) return failure;
    if (auto failure = kPhoneCalls.Write(folder)) return failure;
    if (auto failure = kScripts.Write(folder)) return failure;
    if (auto failure = kEmails.Write(folder)) return failure;
    if (auto failure = kHeart.Write(folder)) return failure;
    return kSaveState.Write(folder);
}

/// What memory holds of the six; a set without a player would be empty, and is refused.
Message WriteAllHeld(const std::string& folder) {
    if (!Manager::Player) return Arbiter::BuildErrorCodeMessage(ErrorCode::ArgumentNull);
    if (auto failure = kTextMessages.Write(folder)) return failure;
    if (auto failure = kPhoneCalls.Write(folder)) return failure;
    if (auto failure = kScripts.Write(folder)) return failure;
    if (auto failure = kEmails.Write(folder)) return failure;
    if (auto failure = kHeart.IsHeld() ? kHeart.Write(folder) : std::nullopt) return failure;
    return kSaveState.IsHeld() ? kSaveState.Write(folder) : std::nullopt;
}

/// Puts a set written in `next` in the place of `folder`, with its manifest, in one step.
Message SwapIn(const std::string& next, const std::string& folder, Message failure) {
    if (!failure) failure = WriteManifest(next);
    if (!failure && !Files::ReplaceFolder(next, folder)) failure = Arbiter::BuildErrorCodeMessage(ErrorCode::IO);
    Control::RemoveDirectory(next);
    return failure;
}

/// Writes one file of a folder's set. The other five are kept as they are only if the set is sound: otherwise memory,
/// which was read from the best set there was, gives them all, so that no commit vouches for a damaged file.
template <class T>
Message WriteOne(const SlotFile<T>& file, bool toCopy) {
    const std::string folder = Folder(toCopy), next = folder + "-next";
    Control::RemoveDirectory(next);
    if (Inspect(folder) != SetCondition::Sound) return SwapIn(next, folder, WriteAllHeld(next));
    for (const char* name : kSetFiles) {
        if (std::string_view(name) == file.name || !Files::Exists(InFolder(folder, name))) continue;
        if (!Files::Copy(InFolder(folder, name), InFolder(next, name)))
            return SwapIn(next, folder, Arbiter::BuildErrorCodeMessage(ErrorCode::IO));
    }
    return SwapIn(next, folder, file.Write(next));
}

List<Save::PhoneCall> WithCorrectedSections(List<Save::PhoneCall> calls) {
    for (const auto& call : calls) {
        if (call->Script.empty()) continue;
        const std::string section = UserInterface::CheckFixFile(call->Script, call->Section);
        if (section != call->Section) call->Section = section;
    }
    return calls;
}

/// A file that an archive lacks reads as empty, but one that it holds must be sound.
template <class T>
bool IsMissingOrSound(const SlotFile<T>& file) {
    return !Files::Exists(file.In(StagingFolder())) || file.Read(StagingFolder());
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
    const std::string trash = folder + "-trash";
    Control::RemoveDirectory(trash);
    const bool moved = Files::FolderExists(folder) && Files::Move(folder, trash);
    Control::RemoveDirectory(moved ? trash : folder);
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

Message Arbiter::SaveTextMessage(bool toCopy) { return WriteOne(kTextMessages, toCopy); }
Message Arbiter::SavePhoneCalls(bool toCopy) { return WriteOne(kPhoneCalls, toCopy); }
Message Arbiter::SaveScripts(bool toCopy) { return WriteOne(kScripts, toCopy); }
Message Arbiter::SaveEmails(bool toCopy) { return WriteOne(kEmails, toCopy); }
Message Arbiter::SaveHeart(bool toCopy) { return WriteOne(kHeart, toCopy); }
Message Arbiter::SaveSaveState(bool toCopy) { return WriteOne(kSaveState, toCopy); }

Message Arbiter::SaveAllData(bool toCopy) {
    // The six files change together, or a cut-off commit could leave a room seen without its hearts.
    const std::string next = Folder(toCopy) + "-next";
    return SwapIn(next, Folder(toCopy), WriteAll(next));
}

Message Arbiter::SaveAllDataToCopy() { return SaveAllData(true); }

bool Arbiter::IsSaveDataDamaged() {
    const SetCondition save = Inspect(Folder(false)), copy = Inspect(Folder(true));
    if (save == SetCondition::Sound || copy == SetCondition::Sound) return false;
    const auto folders = ReadableFolders();
    if (folders.empty()) return save == SetCondition::Damaged || copy == SetCondition::Damaged;
    // Sets from before the manifest are damaged only where a file that is there reads nowhere.
    return kTextMessages.IsUnreadableIn(folders) || kPhoneCalls.IsUnreadableIn(folders) ||
           kScripts.IsUnreadableIn(folders) || kEmails.IsUnreadableIn(folders) || kHeart.IsUnreadableIn(folders) ||
           kSaveState.IsUnreadableIn(folders);
}

Message Arbiter::SetDamagedDataAside() {
    for (const bool copy : {false, true}) {
        const std::string folder = Folder(copy);
        if (!Files::FolderExists(folder)) continue;
        std::string aside = folder + "-damaged";
        for (int number = 2; Files::FolderExists(aside) && !HoldsTheSameFiles(aside, folder); ++number)
            aside = folder + "-damaged-" + std::to_string(number);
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

List<Save::TextMessage> Arbiter::LoadTextMessages() { return kTextMessages.ReadWithFallback(); }
List<Save::PhoneCall> Arbiter::LoadPhoneCalls() { return WithCorrectedSections(kPhoneCalls.ReadWithFallback()); }
List<Save::Script> Arbiter::LoadScripts() { return kScripts.ReadWithFallback(); }
List<Save::Email> Arbiter::LoadEmails() { return kEmails.ReadWithFallback(); }
std::shared_ptr<Save::Heart> Arbiter::LoadHeart() { return kHeart.ReadWithFallback(); }
std::shared_ptr<Save::SaveState> Arbiter::LoadSaveState() { return kSaveState.ReadWithFallback(); }

// The archive holds the six files alone, as it always has; the manifest is made again where one is unpacked.
std::optional<std::string> Arbiter::CompressAllData() { return Control::Compress(BuildCopyPath(), {kManifest}); }

Message Arbiter::DeleteCompressedData() {
    const auto result = Files::Delete(ArchivePath());
    if (result) return std::nullopt;
    Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                      "Nimbra.Storage.Persistent.Arbiter.DeleteCompressedData : " + result.Message);
    return BuildErrorCodeMessage(result.Kind == Files::Error::AccessDenied ? ErrorCode::Unauthorized : ErrorCode::IO);
}

void Arbiter::RemoveCopyData() {
    Control::RemoveDirectory(BuildCopyPath());
    Control::Remove(ArchivePath());
}

Message Arbiter::WriteNewPersistentData(const std::optional<std::string>& archive) {
    return BuildErrorCodeMessage(archive ? Control::Write(*archive, DownloadStem() + ".zip") : ErrorCode::IO);
}

Message Arbiter::DecompressAllData() {
    RemoveStagedData();
    const bool unpacked = Control::Decompress(DownloadStem(), StagingFolder(), true) == ErrorCode::OK &&
                          !Files::List(StagingFolder()).empty() && IsMissingOrSound(kTextMessages) &&
                          IsMissingOrSound(kPhoneCalls) && IsMissingOrSound(kScripts) && IsMissingOrSound(kEmails) &&
                          IsMissingOrSound(kHeart) && !WriteManifest(StagingFolder());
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

Message Arbiter::SaveAllDataToStaging() {
    const Message failure = WriteAll(StagingFolder());
    return failure ? failure : WriteManifest(StagingFolder());
}

Message Arbiter::ReplaceAllDataWithStaged() {
    const std::string save = BuildSavePath();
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

bool Arbiter::AreTextMessagesValidFromPath(const std::string& folder) { return kTextMessages.HasSameLength(folder); }
bool Arbiter::ArePhoneCallsValidFromPath(const std::string& folder) { return kPhoneCalls.HasSameLength(folder); }
bool Arbiter::AreScriptsValidFromPath(const std::string& folder) { return kScripts.HasSameLength(folder); }
bool Arbiter::AreEmailsValidFromPath(const std::string& folder) { return kEmails.HasSameLength(folder); }

bool Arbiter::IsHeartValidFromPath(const std::string& folder) {
    const auto heart = kHeart.Read(folder).value_or(nullptr);
    return heart && Manager::Player && heart->Equals(*kHeart.InMemory());
}

bool Arbiter::IsSaveStateValidFromPath(const std::string& folder) {
    const auto state = kSaveState.Read(folder).value_or(nullptr);
    return state && !state->S_ID.empty() && !state->Route.empty();
}

bool Arbiter::IsDataFromPathValid(const std::string& folder) {
    return AreTextMessagesValidFromPath(folder) && ArePhoneCallsValidFromPath(folder) &&
           AreScriptsValidFromPath(folder) && AreEmailsValidFromPath(folder) && IsHeartValidFromPath(folder);
}

bool Arbiter::IsArchiveIntegrityMaintained(bool copy) { return IsDataFromPathValid(Folder(copy)); }
bool Arbiter::IsTextMessageArchiveIntegrityMaintained(bool copy) { return AreTextMessagesValidFromPath(Folder(copy)); }
bool Arbiter::IsPhoneCallArchiveIntegrityMaintained(bool copy) { return ArePhoneCallsValidFromPath(Folder(copy)); }
bool Arbiter::IsScriptArchiveIntegrityMaintained(bool copy) { return AreScriptsValidFromPath(Folder(copy)); }
bool Arbiter::IsEmailArchiveIntegrityMaintained(bool copy) { return AreEmailsValidFromPath(Folder(copy)); }
bool Arbiter::IsHeartArchiveIntegrityMaintained(bool copy) { return IsHeartValidFromPath(Folder(copy)); }
bool Arbiter::IsSaveStateArchiveIntegrityMaintained(bool copy) { return IsSaveStateValidFromPath(Folder(copy)); }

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
