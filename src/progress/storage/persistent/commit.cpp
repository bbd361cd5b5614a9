#include "progress/storage/persistent/commit.h"

#include "foundation/control/loggly.h"
#include "progress/storage/persistent/flusher.h"
#include "progress/storage/persistent/known_sets.h"
#include "progress/storage/persistent/serialized_files.h"
#include "progress/storage/persistent/slot_file.h"

namespace Nimbra::Storage::Persistent {

namespace {

namespace Files = Platform::Files;
using Message = Arbiter::Message;
using Condition = SaveSet::Condition;

std::string Folder(bool copy) { return Arbiter::BuildSavePath("", false, copy); }
Message Failure(ErrorCode code) { return Arbiter::BuildErrorCodeMessage(code); }

void LogFault(const std::string& fault) {
    Nimbra::Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                                       "Nimbra.Storage.Persistent.Arbiter.Finish : " + fault);
}

/// A folder whose set did not reach the disk off the frame gets its next set from memory, flushed before its swap.
void DistrustWhatFailedToFlush() {
    for (const auto& [folder, fault] : Flusher::TakeFailures()) {
        LogFault(fault);
        KnownSets::Distrust(folder);
    }
}

/// Keeps a file of a sound set in the next one, as a second name for the same bytes where the disk allows.
Message Keep(const std::string& from, const std::string& to) {
    const bool kept = Files::Link(from, to) || Files::Copy(from, to);
    return kept ? std::nullopt : Failure(ErrorCode::IO);
}

}  // namespace

Commit::Commit(std::string folder, std::string into, const char* only, const std::string& other)
    : folder(std::move(folder)),
      into(std::move(into)),
      other(other),
      only(only),
      base(this->folder.empty() ? SaveSet{} : KnownSets::Of(this->folder)) {}

Message Commit::Run(bool toCopy, const char* only) {
    DistrustWhatFailedToFlush();
    const std::string folder = Folder(toCopy), next = folder + "-next";
    Control::RemoveDirectory(next);
    Commit commit(folder, next, only, Folder(!toCopy));
    Message failure = commit.WriteSet();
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
    } else {
        KnownSets::Record(folder, {Condition::Sound, commit.sums, commit.generation, !waits});
    }
    return failure;
}

Message Commit::ToStaging(const std::string& staging) {
    Commit commit("", staging, nullptr, "");
    if (Message failure = commit.WriteSet()) return failure;
    const auto fault = commit.Finish();
    if (fault) LogFault(*fault);
    return fault ? Failure(ErrorCode::IO) : std::nullopt;
}

Message Commit::WriteSet() {
    if (!Cloud::Manager::Player) return Failure(ErrorCode::ArgumentNull);
    const bool keeps = base.condition == Condition::Sound;
    const auto write = [&](std::string_view bytes, const std::string& path) {
        written.push_back(path);
        return Arbiter::BuildErrorCodeMessage(Control::Write(bytes, path, Files::Sync::Later));
    };
    const auto keep = [&](const std::string& from, const std::string& to) {
        kept.push_back(to);
        return Keep(from, to);
    };
    Message failure;
    SetFiles::ForEach([&](const auto& file) {
        if (failure) return;
        const bool chosen = !only || std::string_view(only) == file.name;
        const auto known = base.sums.find(file.name);
        if (!chosen && keeps) {
            if (known == base.sums.end()) return;
            sums[file.name] = known->second;
            failure = keep(file.In(folder), file.In(into));
            return;
        }
        if (!file.IsHeld()) {
            if (chosen) failure = Failure(ErrorCode::ArgumentNull);
            return;
        }
        const std::string& bytes = SerializedFiles::Of(file);
        sums[file.name] = SaveSet::SumOf(bytes);
        const bool unchanged = keeps && known != base.sums.end() && known->second == sums[file.name];
        failure = unchanged ? keep(file.In(folder), file.In(into)) : write(bytes, file.In(into));
    });
    if (failure) return failure;
    generation = KnownSets::GenerationFor(sums, other);
    return write(SaveSet::ManifestText(sums, generation), into + "/" + SaveSet::kManifest);
}

bool Commit::MayWait() const {
    const SaveSet& copy = KnownSets::Of(other);
    return base.condition == Condition::Sound && copy.flushed && copy.sums == sums && copy.generation == generation;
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

}  // namespace Nimbra::Storage::Persistent
