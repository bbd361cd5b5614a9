#include "progress/storage/persistent/arbiter.h"

#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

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

constexpr char kManifest[] = "manifest.txt";
constexpr char kManifestForm[] = "save-set 1\n";

std::string Folder(bool copy) { return Arbiter::BuildSavePath("", false, copy); }
std::string InFolder(const std::string& folder, const char* name) { return folder + "/" + name; }

/// One of the six files, and the part of the player that it holds.
template <class T>
struct SlotFile {
    const char* name;
    T Cloud::Client::Player::*records;

    std::string In(const std::string& folder) const { return folder + "/" + name; }
    T& InMemory() const { return (*Manager::Player).*records; }
    std::optional<T> Read(const std::string& folder) const { return Control::Load<T>(In(folder)); }
    bool IsHeld() const { return Manager::Player && Exists(InMemory()); }
    std::string Serialized() const { return Platform::Nrbf::Serialize(InMemory()); }

    /// Why these bytes do not give the file's records, as a load takes them; nothing when they do.
    static std::optional<std::string> FaultIn(const std::string& bytes) {
        if (bytes.empty()) return "The file is empty";
        const auto loaded = Platform::Nrbf::Deserialize<T>(bytes);
        if (loaded.Value) return std::nullopt;
        return loaded.Error.empty() ? "The file holds other records" : loaded.Error;
    }

    T ReadWithFallback() const;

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

/// The six files of a set, in the order of their lines in a manifest. Whatever goes over the set goes over this list.
constexpr std::tuple kSetFiles{kTextMessages, kPhoneCalls, kScripts, kEmails, kHeart, kSaveState};

template <class Visit>
void ForEachFile(Visit&& visit) {
    std::apply([&](const auto&... file) { (visit(file), ...); }, kSetFiles);
}

template <class Test>
bool AnyFile(Test&& test) {
    return std::apply([&](const auto&... file) { return (test(file) || ...); }, kSetFiles);
}

/// The SHA-256 of each file of a set that is there, by name.
using Sums = std::map<std::string, std::string>;

std::string SumOf(std::string_view bytes) { return Platform::Codec::ToHex(Platform::Codec::Sha256(bytes)); }

/// The form's line, then a line for each file that is there: its name and its sum.
std::string ManifestText(const Sums& sums) {
    std::string text = kManifestForm;
    ForEachFile([&](const auto& file) {
        if (const auto sum = sums.find(file.name); sum != sums.end())
            text += std::string(file.name) + " " + sum->second + "\n";
    });
    return text;
}

/// The sums of the folder's files; nothing if one that is there cannot be read. `fault` gets, for the first file whose
/// bytes do not give its records, why, and its path.
std::optional<Sums> SumsIn(const std::string& folder, std::string* fault = nullptr) {
    Sums sums;
    bool whole = true;
    ForEachFile([&](const auto& file) {
        if (!whole || !Files::Exists(file.In(folder))) return;
        const auto bytes = Files::Read(file.In(folder));
        if (!(whole = bytes.has_value())) return;
        sums[file.name] = SumOf(*bytes);
        if (!fault || !fault->empty()) return;
        if (const auto why = file.FaultIn(*bytes)) *fault = *why + ", path = " + file.In(folder);
    });
    return whole ? std::optional(sums) : std::nullopt;
}

Message WriteManifest(const std::string& folder) {
    const auto sums = SumsIn(folder);
    return Arbiter::BuildErrorCodeMessage(sums ? Control::Write(ManifestText(*sums), InFolder(folder, kManifest))
                                               : ErrorCode::IO);
}

enum class SetCondition { Missing, Unsigned, Sound, Damaged };

/// What a check of a folder found, and a sound set's sums.
struct Finding {
    SetCondition condition;
    Sums sums;
    /// Whether a commit of this process put the set on the disk itself, flushes and all.
    bool flushed = false;
};

/// The names of the folders where the damaged files were last set aside: the newest copies, which outlast the
/// player's choice.
std::vector<std::string> keptAside;
constexpr char kAside[] = "-damaged";

/// The folders checked since the last load began, and the sets written since. A commit keeps a file by the sum found
/// here and never hashes it again, so that a file damaged after its check is never vouched for.
std::map<std::string, Finding> findings;

/// A set is sound when its manifest is what its files give now, and each file gives its records; one byte changed
/// anywhere in the seven breaks that. A damaged set goes to the remote log, once, where it is found.
Finding Check(const std::string& folder) {
    if (!Files::Exists(InFolder(folder, kManifest))) {
        const bool held = AnyFile([&](const auto& file) { return Files::Exists(file.In(folder)); });
        return {held ? SetCondition::Unsigned : SetCondition::Missing};
    }
    // The line names a file that does not read where there is one, as a load of it would have.
    std::string fault;
    const auto sums = SumsIn(folder, &fault);
    const bool matches = sums && Files::Read(InFolder(folder, kManifest)) == ManifestText(*sums);
    if (matches && fault.empty()) return {SetCondition::Sound, *sums};
    if (fault.empty()) {
        fault = (sums ? "The files do not match their manifest" : "A file cannot be read") + std::string(", path = ") +
                folder;
    }
    Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE, "Nimbra.Storage.Persistent.Arbiter.Inspect : " + fault);
    return {SetCondition::Damaged};
}

Finding Inspect(const std::string& folder) {
    auto found = findings.find(folder);
    if (found == findings.end()) found = findings.emplace(folder, Check(folder)).first;
    return found->second;
}

/// Where the six files may be read from, the better first: a sound set alone; else the sets without a manifest.
std::vector<std::string> ReadableFolders() {
    std::vector<std::string> unsigned_;
    for (const bool copy : {false, true}) {
        const SetCondition condition = Inspect(Folder(copy)).condition;
        if (condition == SetCondition::Sound) return {Folder(copy)};
        if (condition == SetCondition::Unsigned) unsigned_.push_back(Folder(copy));
    }
    return unsigned_;
}

template <class T>
T SlotFile<T>::ReadWithFallback() const {
    std::optional<T> stored;
    for (const auto& folder : ReadableFolders()) {
        if ((stored = Read(folder))) break;
    }
    return WithoutGaps(stored.value_or(T()));
}

std::string CurrentRoot() { return Native::Manager::GetSaveDataPath() + "/"; }
std::string InternalRoot() { return Native::Manager::GetInternalPersistentPath() + "/"; }
std::string ExternalRoot() { return Native::Manager::GetExternalPersistentPath() + "/"; }
std::string StagingFolder() { return Arbiter::BuildSavePath("", true, false); }
std::string ArchivePath() { return Arbiter::BuildCopyPath() + ".zip"; }
std::string DownloadStem() { return CurrentRoot() + NAME::TEMP_PATH; }
std::string LocationKey() { return Text::Format(Constants::SETTING::PREFS::STORAGE_LOCATION, Arbiter::UserId); }

/// Keeps a file of a sound set in the next one, as a second name for the same bytes where the disk allows.
Message Keep(const std::string& from, const std::string& to) {
    const bool kept = Files::Link(from, to) || Files::Copy(from, to);
    return kept ? std::nullopt : Arbiter::BuildErrorCodeMessage(ErrorCode::IO);
}

/// Writes a set and its manifest into the empty folder `into`, and gives its sums and the files written, which are on
/// the disk only once they are flushed. The file named `only`, or all six without it, comes from memory, which must
/// hold it. The others are kept from `folder` if its set is sound; otherwise memory, which was read from the best set
/// there was, gives all that it holds, so that no commit vouches for a damaged file. Only what changed is written: a
/// file of the sound set with the same bytes is kept.
Message WriteSet(const std::string& folder, const std::string& into, const char* only, Sums& sums,
                 std::vector<std::string>& written) {
    if (!Manager::Player) return Arbiter::BuildErrorCodeMessage(ErrorCode::ArgumentNull);
    const Finding base = folder.empty() ? Finding{SetCondition::Missing} : Inspect(folder);
    const bool keeps = base.condition == SetCondition::Sound;
    const auto write = [&](std::string_view bytes, const std::string& path) {
        written.push_back(path);
        return Arbiter::BuildErrorCodeMessage(Control::Write(bytes, path, Files::Sync::Later));
    };
    Message failure;
    ForEachFile([&](const auto& file) {
        if (failure) return;
        const bool chosen = !only || std::string_view(only) == file.name;
        const auto kept = base.sums.find(file.name);
        if (!chosen && keeps) {
            if (kept == base.sums.end()) return;
            sums[file.name] = kept->second;
            failure = Keep(file.In(folder), file.In(into));
            return;
        }
        if (!file.IsHeld()) {
            if (chosen) failure = Arbiter::BuildErrorCodeMessage(ErrorCode::ArgumentNull);
            return;
        }
        const std::string bytes = file.Serialized();
        sums[file.name] = SumOf(bytes);
        const bool unchanged = keeps && kept != base.sums.end() && kept->second == sums[file.name];
        failure = unchanged ? Keep(file.In(folder), file.In(into)) : write(bytes, file.In(into));
    });
    return failure ? failure : write(ManifestText(sums), InFolder(into, kManifest));
}

/// Puts a set written by WriteSet on the disk, and then in the place of `folder` with one step that is on the disk
/// too, unless `folder` is empty. A text for the log on failure.
std::optional<std::string> Finish(const std::string& into, const std::string& folder,
                                  const std::vector<std::string>& written) {
    for (const auto& file : written) {
        if (const auto flushed = Files::Flush(file); !flushed) return flushed.Message + ", path = " + file;
    }
    if (const auto flushed = Files::Flush(into); !flushed) return flushed.Message + ", path = " + into;
    if (folder.empty()) return std::nullopt;
    if (const auto replaced = Files::ReplaceFolder(into, folder); !replaced)
        return replaced.Message + ", path = " + folder;
    return std::nullopt;
}

// The flushes that wait off the frame: one thread of their own does them, in the order queued. Only a set that the
// copy folder already holds on the disk, flushed, waits so; until its flushes are done a power cut may damage it, and
// then its check turns a start to the copy.

std::mutex flushMutex;
std::condition_variable_any flushesChanged;
/// The front is flushed while it is there.
std::deque<std::vector<std::string>> flushes;
std::jthread flusher;

void WaitForFlushes() {
    std::unique_lock lock(flushMutex);
    flushesChanged.wait(lock, [] { return flushes.empty(); });
}

void RunFlushes(const std::stop_token& stop) {
    std::unique_lock lock(flushMutex);
    while (flushesChanged.wait(lock, stop, [] { return !flushes.empty(); })) {
        const auto& paths = flushes.front();
        lock.unlock();
        // A later commit may have put other files under these names; flushing them does no harm.
        for (const auto& path : paths) Files::Flush(path);
        lock.lock();
        flushes.pop_front();
        flushesChanged.notify_all();
    }
}

void FlushLater(std::vector<std::string> paths) {
    const std::lock_guard lock(flushMutex);
    if (!flusher.joinable()) {
        flusher = std::jthread(RunFlushes);
        std::atexit(WaitForFlushes);
    }
    flushes.push_back(std::move(paths));
    flushesChanged.notify_all();
}

/// Like Finish, for the save folder's set when the copy folder holds it flushed: puts it in place at once, and leaves
/// the flushes to the thread.
std::optional<std::string> FinishLater(const std::string& into, const std::string& folder,
                                       const std::vector<std::string>& written) {
    if (const auto replaced = Files::ReplaceFolder(into, folder, Files::Sync::Later); !replaced)
        return replaced.Message + ", path = " + folder;
    std::vector<std::string> paths;
    for (const auto& file : written) paths.push_back((Files::Path(folder) / Files::Path(file).filename()).string());
    paths.push_back(folder);
    paths.push_back(Files::Path(folder).parent_path().string());
    FlushLater(std::move(paths));
    return std::nullopt;
}

void LogFault(const std::string& fault) {
    Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE, "Nimbra.Storage.Persistent.Arbiter.Finish : " + fault);
}

/// Writes the set of a folder again beside it, and puts it with its manifest in the folder's place in one step.
Message Commit(bool toCopy, const char* only) {
    const std::string folder = Folder(toCopy), next = folder + "-next";
    Control::RemoveDirectory(next);
    Sums sums;
    std::vector<std::string> written;
    Message failure = WriteSet(folder, next, only, sums, written);
    const auto copy = findings.find(Folder(true));
    const bool copyHoldsIt = !toCopy && copy != findings.end() && copy->second.flushed && copy->second.sums == sums;
    if (!failure) {
        if (const auto fault = copyHoldsIt ? FinishLater(next, folder, written) : Finish(next, folder, written)) {
            LogFault(*fault);
            failure = Arbiter::BuildErrorCodeMessage(ErrorCode::IO);
        }
    }
    Control::RemoveDirectory(next);
    if (failure) {
        findings.erase(folder);
    } else {
        findings[folder] = {SetCondition::Sound, sums, !copyHoldsIt};
    }
    return failure;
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
    WaitForFlushes();
    findings.clear();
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

Message Arbiter::SaveTextMessage(bool toCopy) { return Commit(toCopy, kTextMessages.name); }
Message Arbiter::SavePhoneCalls(bool toCopy) { return Commit(toCopy, kPhoneCalls.name); }
Message Arbiter::SaveScripts(bool toCopy) { return Commit(toCopy, kScripts.name); }
Message Arbiter::SaveEmails(bool toCopy) { return Commit(toCopy, kEmails.name); }
Message Arbiter::SaveHeart(bool toCopy) { return Commit(toCopy, kHeart.name); }
Message Arbiter::SaveSaveState(bool toCopy) { return Commit(toCopy, kSaveState.name); }

Message Arbiter::SaveAllData(bool toCopy) {
    // The six files change together, or a cut-off commit could leave a room seen without its hearts.
    return Commit(toCopy, nullptr);
}

Message Arbiter::SaveAllDataToCopy() { return SaveAllData(true); }

bool Arbiter::IsSaveDataDamaged() {
    findings.clear();  // A load checks each set afresh, and once: the reads that follow go by what this found.
    const SetCondition save = Inspect(Folder(false)).condition, copy = Inspect(Folder(true)).condition;
    if (save == SetCondition::Sound || copy == SetCondition::Sound) return false;
    const auto folders = ReadableFolders();
    if (folders.empty()) return save == SetCondition::Damaged || copy == SetCondition::Damaged;
    // Sets from before the manifest are damaged only where a file that is there reads nowhere.
    return AnyFile([&](const auto& file) { return file.IsUnreadableIn(folders); });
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
    WaitForFlushes();  // The save folder's set may be waiting for its flushes, with the copy's as the one on the disk.
    findings.clear();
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
                          !AnyFile([](const auto& file) { return !IsMissingOrSound(file); }) &&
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

Message Arbiter::SaveAllDataToStaging() {
    const std::string staging = StagingFolder();
    Sums sums;
    std::vector<std::string> written;
    if (const Message failure = WriteSet("", staging, nullptr, sums, written)) return failure;
    const auto fault = Finish(staging, "", written);
    if (fault) LogFault(*fault);
    return fault ? BuildErrorCodeMessage(ErrorCode::IO) : std::nullopt;
}

Message Arbiter::ReplaceAllDataWithStaged() {
    const std::string save = BuildSavePath();
    WaitForFlushes();
    findings.clear();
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
