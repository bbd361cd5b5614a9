#include "progress/storage/persistent/commit.h"

#include <chrono>
#include <filesystem>
#include <map>

#include "foundation/control/loggly.h"
#include "progress/storage/persistent/flusher.h"
#include "progress/storage/persistent/serialized_files.h"
#include "progress/storage/persistent/slot_file.h"

namespace Nimbra::Storage::Persistent {

namespace {

namespace Files = Platform::Files;
using Message = Arbiter::Message;
using Condition = SaveSet::Condition;

Message Failure(ErrorCode code) { return Arbiter::BuildErrorCodeMessage(code); }

void LogFault(const std::string& fault) {
    Nimbra::Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                                       "Nimbra.Storage.Persistent.Commit : " + fault);
}

/// How a file of a folder looked when a read-back found in it the bytes of this sum. A file that still looks so, by
/// its size and the time of its last change, holds them still: a link keeps both, and a write or a damage in place
/// changes the time.
struct Look {
    std::string sum;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;

    bool operator==(const Look&) const = default;
};

/// Longer than a tick of the clock that gives a file the time of its last change.
constexpr std::chrono::milliseconds kTimeTick{20};

std::optional<Look> LookOf(const std::string& path, const std::string& sum) {
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) return std::nullopt;
    const auto changed = std::filesystem::last_write_time(path, code);
    if (code) return std::nullopt;
    return Look{sum, size, changed};
}

/// For each folder that a read-back of this process saw: how its files looked, by name, and the manifest that its
/// last commit wrote, where no read-back has seen it yet.
struct Seen {
    std::map<std::string, Look, std::less<>> files;
    std::optional<std::string> manifest;
};
std::map<std::string, Seen, std::less<>> seen;

/// A folder whose set did not reach the disk off the frame gets its next set in full, flushed before its swap.
void DistrustWhatFailedToFlush() {
    for (const auto& [folder, fault] : Flusher::TakeFailures()) {
        LogFault(fault);
        KnownSets::Distrust(folder);
    }
}

}  // namespace

Commit::Commit(std::string folder, std::string into, const std::string& other)
    : folder(std::move(folder)),
      into(std::move(into)),
      other(other),
      base(this->folder.empty() ? SaveSet{} : KnownSets::Of(this->folder)) {}

Message Commit::Run(bool toCopy, FileSet changed) {
    DistrustWhatFailedToFlush();
    const std::string folder = Arbiter::Folder(toCopy), next = folder + "-next";
    Control::RemoveDirectory(next);
    Commit commit(folder, next, Arbiter::Folder(!toCopy));
    Message failure = commit.Gather(changed);
    // A folder that holds the set already, byte for byte, is left as it is.
    if (!failure && commit.HoldsItsSet()) {
        KnownSets::HoldNewest(std::move(commit.files));
        return std::nullopt;
    }
    if (!failure) failure = commit.WriteSet();
    const bool waits = !toCopy && commit.MayWait();
    if (!failure) {
        if (const auto fault = waits ? commit.FinishLater() : commit.Finish()) {
            LogFault(*fault);
            failure = Failure(ErrorCode::IO);
        }
    }
    Control::RemoveDirectory(next);
    if (failure) {
        KnownSets::Forget(folder);
        seen.erase(folder);
    } else {
        commit.NoteWritten();
        KnownSets::Record(folder, {Condition::Sound, commit.sums, commit.generation, !waits});
        KnownSets::HoldNewest(std::move(commit.files));
    }
    return failure;
}

Message Commit::ToStaging(const std::string& staging, bool fromMemory) {
    Commit commit("", staging, "");
    Message failure;
    if (fromMemory) {
        failure = commit.Gather(FileSet::All());
        if (!failure) failure = commit.WriteSet();
    } else if (const auto sums = SaveSet::SumsIn(staging)) {
        commit.sums = *sums;
        for (const auto& [name, sum] : *sums) commit.written.push_back(staging + "/" + name);
        failure = commit.WriteManifest();
    } else {
        failure = Failure(ErrorCode::IO);
    }
    if (failure) return failure;
    const auto fault = commit.Finish();
    if (fault) LogFault(*fault);
    return fault ? Failure(ErrorCode::IO) : std::nullopt;
}

Message Commit::Gather(FileSet changed) {
    if (!Cloud::Manager::Player) return Failure(ErrorCode::ArgumentNull);
    const KnownSets::Held* newest = KnownSets::Newest();
    Message failure;
    SetFiles::ForEach([&](const auto& file) {
        const bool chosen = changed.Has(file.kind);
        if (failure) return;
        if (!chosen && newest) {
            if (const auto found = newest->find(file.name); found != newest->end()) files[file.name] = found->second;
            return;
        }
        if (file.IsHeld()) {
            files[file.name] = SerializedFiles::Of(file);
        } else if (chosen) {
            failure = Failure(ErrorCode::ArgumentNull);
        }
    });
    return failure;
}

bool Commit::HoldsItsSet() const {
    if (base.condition != Condition::Sound) return false;
    SaveSet::Sums gathered;
    for (const auto& [name, file] : files) gathered[name] = file.sum;
    return gathered == base.sums && base.generation == KnownSets::GenerationFor(gathered, other);
}

void Commit::NoteWritten() const {
    Seen& folderSeen = seen[folder];
    for (const auto& path : written) folderSeen.files.erase(Files::Path(path).filename().string());
    for (const auto& path : kept) {
        if (const std::string name = Files::Path(path).filename().string(); !linked.contains(name))
            folderSeen.files.erase(name);
    }
    folderSeen.manifest = SaveSet::ManifestText(sums, generation);
}

Message Commit::WriteSet() {
    const bool keeps = base.condition == Condition::Sound;
    Message failure;
    SetFiles::ForEach([&](const auto& slotFile) {
        const auto held = files.find(slotFile.name);
        if (failure || held == files.end()) return;
        const FileBytes& file = held->second;
        sums[held->first] = file.sum;
        const std::string path = slotFile.In(into);
        // A file of the folder's sound set with the same bytes is kept as a second name for them, where the disk
        // allows; the other folder's files are never linked.
        const auto known = base.sums.find(held->first);
        if (keeps && known != base.sums.end() && known->second == file.sum) {
            kept.push_back(path);
            const std::string from = slotFile.In(folder);
            if (Files::Link(from, path)) {
                linked.insert(held->first);
            } else if (!Files::Copy(from, path)) {
                failure = Failure(ErrorCode::IO);
            }
            return;
        }
        written.push_back(path);
        failure = Arbiter::BuildErrorCodeMessage(Control::Write(*file.bytes, path, Files::Sync::Later));
    });
    return failure ? failure : WriteManifest();
}

Message Commit::WriteManifest() {
    generation = KnownSets::GenerationFor(sums, other);
    const std::string path = into + "/" + SaveSet::kManifest;
    written.push_back(path);
    return Arbiter::BuildErrorCodeMessage(
        Control::Write(SaveSet::ManifestText(sums, generation), path, Files::Sync::Later));
}

bool Commit::MayWait() const {
    const SaveSet& copy = KnownSets::Of(other);
    // At the largest generation a lost swap would leave an older set as new as the copy's, and that would be read.
    return base.condition == Condition::Sound && copy.flushed && copy.sums == sums && copy.generation == generation &&
           generation < SaveSet::kLargestGeneration;
}

std::optional<std::string> Commit::Finish() {
    const auto flush = [](const std::string& path) -> std::optional<std::string> {
        const auto flushed = Files::Flush(path);
        return flushed ? std::nullopt : std::optional(flushed.Message + ", path = " + path);
    };
    for (const auto& file : written) {
        if (auto fault = flush(file)) return fault;
    }
    // What a set of an earlier process, or one whose flushes wait, gave may not be on the disk yet.
    if (!base.flushed) {
        for (const auto& file : kept) {
            if (auto fault = flush(file)) return fault;
        }
    }
    if (auto fault = flush(into)) return fault;
    if (folder.empty()) return std::nullopt;
    if (const auto replaced = Files::ReplaceFolder(into, folder); !replaced)
        return replaced.Message + ", path = " + folder;
    return std::nullopt;
}

std::optional<std::string> Commit::FinishLater() {
    if (const auto replaced = Files::ReplaceFolder(into, folder, Files::Sync::Later); !replaced)
        return replaced.Message + ", path = " + folder;
    std::vector<std::string> paths;
    for (const auto& file : written) paths.push_back((Files::Path(folder) / Files::Path(file).filename()).string());
    paths.push_back(folder);
    paths.push_back(Files::Path(folder).parent_path().string());
    Flusher::Queue(folder, std::move(paths));
    return std::nullopt;
}

bool Commit::HoldsNewest(const std::string& folder) {
    const KnownSets::Held* newest = KnownSets::Newest();
    return newest && !SetFiles::Any([&](const auto& file) {
               const auto found = newest->find(file.name);
               const auto bytes = Files::Read(file.In(folder));
               return found == newest->end() ? bytes.has_value() : bytes != *found->second.bytes;
           });
}

bool Commit::ReadsBack(const std::string& folder) {
    const KnownSets::Held* newest = KnownSets::Newest();
    Seen& folderSeen = seen[folder];
    const bool holds = newest && !SetFiles::Any([&](const auto& file) {
                           const std::string path = file.In(folder);
                           const auto held = newest->find(file.name);
                           if (held == newest->end()) return Files::Exists(path);
                           const auto look = LookOf(path, held->second.sum);
                           const auto known = folderSeen.files.find(file.name);
                           if (look && known != folderSeen.files.end() && known->second == *look) return false;
                           if (!look || Files::Read(path) != *held->second.bytes) return true;
                           // A file's time is of the file system's coarse clock: a change in the same tick as the last
                           // would not show, so a file changed so lately is read again at the next read-back.
                           if (std::filesystem::file_time_type::clock::now() - look->changed > kTimeTick) {
                               folderSeen.files[file.name] = *look;
                           } else {
                               folderSeen.files.erase(file.name);
                           }
                           return false;
                       });
    if (holds && folderSeen.manifest) {
        if (Files::Read(folder + "/" + SaveSet::kManifest) != *folderSeen.manifest) return Distrusted(folder);
        folderSeen.manifest.reset();
    }
    return holds || Distrusted(folder);
}

bool Commit::Distrusted(const std::string& folder) {
    KnownSets::Distrust(folder);
    seen.erase(folder);
    return false;
}

}  // namespace Nimbra::Storage::Persistent
