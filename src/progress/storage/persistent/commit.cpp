// What a commit of the live slot holds to, wherever it is cut off:
//  1. Write-ahead copy: a set is written to the copy folder and on the disk there before the save folder is touched, so
//     that one of the two folders always holds a whole set, the copy's the newer where they differ.
//  2. Shadow set: a set is written in full beside its folder, never over it; a file that the folder already holds with
//     the same bytes is a hard link to it, and nothing is ever changed in place.
//  3. Atomic exchange: the set takes the folder's place in one rename exchange, and the folder that it replaced is
//     deleted only after that; a deletion of a folder is one rename out of sight, then the removal.
//  4. Durability by fsync: each file of the copy's set, the set's folder and the folder above it are flushed before the
//     copy's exchange returns; the save folder's flushes may follow off the frame, since a lost one only turns the next
//     start to the copy.
//  5. Checksummed manifest: the set's files are named with their SHA-256 and a generation one above both folders', so
//     that a start reads the newest set that checks and takes a damaged one for none.
//  6. Read-back: after the commit both folders are compared with the set, byte for byte, except a file that a read, of
//     a start's check or an earlier read-back, found these bytes in and that looks as it did since, by its number, size
//     and time, all older than a tick of the file system's clock. A folder that differs is written in full next time.
//  7. Idempotence: a commit over a folder that holds a sound set of these bytes and generation writes nothing.

#include "progress/storage/persistent/commit.h"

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

/// For each folder that a commit or a read-back of this process saw: how its files looked when a read found the bytes
/// of the newest set in them, by name, and the manifest that its last commit wrote, where no read-back has seen it yet.
/// A folder's first commit since the start takes the looks that the start's check left.
struct Seen {
    std::map<std::string, FileLook, std::less<>> files;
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
    seen.try_emplace(folder, Seen{commit.base.looks, std::nullopt});
    Message failure = commit.Gather(changed);
    // A folder that holds the set already, byte for byte, is left as it is.
    if (!failure && commit.HoldsItsSet()) {
        KnownSets::HoldNewest(std::move(commit.files));
        return std::nullopt;
    }
    if (!failure) failure = commit.WriteSet();
    const bool waits = !toCopy && commit.MayWait();
    if (!failure) {
        if (const auto finished = waits ? commit.FinishLater() : commit.Finish(); !finished) {
            LogFault(finished.Message);
            failure = Failure(Control::CodeOf(finished.Kind));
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
    const auto finished = commit.Finish();
    if (!finished) LogFault(finished.Message);
    return Failure(Control::CodeOf(finished.Kind));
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
            } else if (const auto copied = Files::Copy(from, path); !copied) {
                failure = Failure(Control::CodeOf(copied.Kind));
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

namespace {

/// The failure, with the path that it was at for the log.
Files::Result At(Files::Result result, const std::string& path) {
    if (!result) result.Message += ", path = " + path;
    return result;
}

}  // namespace

Files::Result Commit::Finish() {
    for (const auto& file : written) {
        if (auto flushed = At(Files::Flush(file), file); !flushed) return flushed;
    }
    // What a set of an earlier process, or one whose flushes wait, gave may not be on the disk yet.
    if (!base.flushed) {
        for (const auto& file : kept) {
            if (auto flushed = At(Files::Flush(file), file); !flushed) return flushed;
        }
    }
    if (auto flushed = At(Files::Flush(into), into); !flushed) return flushed;
    if (folder.empty()) return {};
    return At(Files::ReplaceFolder(into, folder), folder);
}

Files::Result Commit::FinishLater() {
    if (auto replaced = At(Files::ReplaceFolder(into, folder, Files::Sync::Later), folder); !replaced) return replaced;
    std::vector<std::string> paths;
    for (const auto& file : written) paths.push_back((Files::Path(folder) / Files::Path(file).filename()).string());
    paths.push_back(folder);
    paths.push_back(Files::Path(folder).parent_path().string());
    Flusher::Queue(folder, std::move(paths));
    return {};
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
                           // Taken before the read, so that a change made while it reads shows at the next read-back.
                           // A file changed within a tick of its file system's clock has none, and is read each time.
                           const auto look = FileLook::Of(path, held->second.sum);
                           const auto known = folderSeen.files.find(file.name);
                           if (look && known != folderSeen.files.end() && known->second == *look) return false;
                           if (Files::Read(path) != *held->second.bytes) return true;
                           if (look) {
                               folderSeen.files.insert_or_assign(file.name, *look);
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

void Commit::ForgetReadBacks() { seen.clear(); }

bool Commit::Distrusted(const std::string& folder) {
    KnownSets::Distrust(folder);
    seen.erase(folder);
    return false;
}

}  // namespace Nimbra::Storage::Persistent
