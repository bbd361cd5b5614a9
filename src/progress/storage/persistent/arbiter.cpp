#include "progress/storage/persistent/arbiter.h"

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

    T ReadWithFallback() const {
        auto stored = Read(Arbiter::BuildSavePath());
        if (!stored) stored = Read(Arbiter::BuildCopyPath());
        return WithoutGaps(stored.value_or(T()));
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
std::string Folder(bool copy) { return Arbiter::BuildSavePath("", false, copy); }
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

Message Arbiter::SaveTextMessage(bool toCopy) { return kTextMessages.Write(Folder(toCopy)); }
Message Arbiter::SavePhoneCalls(bool toCopy) { return kPhoneCalls.Write(Folder(toCopy)); }
Message Arbiter::SaveScripts(bool toCopy) { return kScripts.Write(Folder(toCopy)); }
Message Arbiter::SaveEmails(bool toCopy) { return kEmails.Write(Folder(toCopy)); }
Message Arbiter::SaveHeart(bool toCopy) { return kHeart.Write(Folder(toCopy)); }
Message Arbiter::SaveSaveState(bool toCopy) { return kSaveState.Write(Folder(toCopy)); }

Message Arbiter::SaveAllData(bool toCopy) {
    // The six files change together, or a cut-off commit could leave a room seen without its hearts.
    const std::string next = Folder(toCopy) + "-next";
    Message failure = WriteAll(next);
    if (!failure && !Files::ReplaceFolder(next, Folder(toCopy))) failure = BuildErrorCodeMessage(ErrorCode::IO);
    Control::RemoveDirectory(next);
    return failure;
}

Message Arbiter::SaveAllDataToCopy() { return SaveAllData(true); }

List<Save::TextMessage> Arbiter::LoadTextMessages() { return kTextMessages.ReadWithFallback(); }
List<Save::PhoneCall> Arbiter::LoadPhoneCalls() { return WithCorrectedSections(kPhoneCalls.ReadWithFallback()); }
List<Save::Script> Arbiter::LoadScripts() { return kScripts.ReadWithFallback(); }
List<Save::Email> Arbiter::LoadEmails() { return kEmails.ReadWithFallback(); }
std::shared_ptr<Save::Heart> Arbiter::LoadHeart() { return kHeart.ReadWithFallback(); }
std::shared_ptr<Save::SaveState> Arbiter::LoadSaveState() { return kSaveState.ReadWithFallback(); }

std::optional<std::string> Arbiter::CompressAllData() { return Control::Compress(BuildCopyPath()); }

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
                          IsMissingOrSound(kHeart);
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

Message Arbiter::SaveAllDataToStaging() { return WriteAll(StagingFolder()); }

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
