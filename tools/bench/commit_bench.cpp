#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "bench/figures.h"
#include "drive/driver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/heart.h"
#include "progress/storage/persistent/arbiter.h"

namespace Nimbra::Bench {
namespace {

/// While set, the flushes of files below it are counted.
std::atomic<const std::string*> watchedFolder = nullptr;
std::atomic<int> flushes = 0;
std::atomic<int64_t> flushNanoseconds = 0, bytesRead = 0;

bool IsWatched(int descriptor) {
    const std::string* folder = watchedFolder.load();
    if (!folder) return false;
    char target[4096];
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), target, sizeof target);
    return length > 0 && std::string_view(target, length).starts_with(*folder);
}

}  // namespace
}  // namespace Nimbra::Bench

namespace Nimbra::Bench {
namespace {

int Counted(int descriptor, long call) {
    if (!IsWatched(descriptor)) return static_cast<int>(syscall(call, descriptor));
    const auto start = std::chrono::steady_clock::now();
    const int result = static_cast<int>(syscall(call, descriptor));
    ++flushes;
    flushNanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace
}  // namespace Nimbra::Bench

// Every flush of the game's own code comes through here, on any thread, and goes on to the kernel.
extern "C" int fsync(int descriptor) { return Nimbra::Bench::Counted(descriptor, SYS_fsync); }
extern "C" int fdatasync(int descriptor) { return Nimbra::Bench::Counted(descriptor, SYS_fdatasync); }

// And so does every read, of which those of the watched files are counted.
extern "C" ssize_t read(int descriptor, void* buffer, size_t size) {
    const auto count = static_cast<ssize_t>(syscall(SYS_read, descriptor, buffer, size));
    if (count > 0 && Nimbra::Bench::IsWatched(descriptor)) Nimbra::Bench::bytesRead += count;
    return count;
}

namespace Nimbra::Bench {
namespace {

using SaveFiles = Storage::Persistent::Arbiter;

constexpr int kCommits = 40;

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

/// Budgets: for one file, 6 flushes per folder; no frame over 16 ms.
Figures MeasureCommits(Drive::Driver& game, Commits what) {
    auto& player = *Cloud::Manager::Player;
    // The flushes that follow off the frame may still look at it after the last commit.
    static const std::string folder =
        std::filesystem::weakly_canonical(std::filesystem::path(SaveFiles::BuildSavePath()).parent_path()).string();
    std::vector<double> commits, frames;
    int counted = 0;
    flushNanoseconds = 0;
    bytesRead = 0;
    for (int commit = 0; commit < kCommits; ++commit) {
        if (what != Commits::Nothing) ++player.Heart->Pellaro;
        bool ended = false;
        const Platform::Action end = [&ended] { ended = true; };
        flushes = 0;
        watchedFolder = &folder;
        auto start = std::chrono::steady_clock::now();
        const auto begun = start;
        if (what == Commits::All) {
            player.StoreCurrentSaveState(end);
        } else {
            player.Store({what == Commits::One ? Storage::Persistent::SaveFile::Heart
                                               : Storage::Persistent::SaveFile::PhoneCalls},
                         end);
        }
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            frames.push_back(Milliseconds(now - start));
            if (ended) break;
            if (Milliseconds(now - begun) > 10'000) throw std::runtime_error("the commit never ended");
            start = now;
            game.Step();
        }
        commits.push_back(Milliseconds(std::chrono::steady_clock::now() - begun));
        watchedFolder = nullptr;
        counted += flushes;
    }
    std::ranges::sort(commits);
    std::ranges::sort(frames);
    // A commit writes the copy folder and the save folder.
    const auto perCommit = static_cast<double>(commits.size());
    return {{"median_ms", commits[commits.size() / 2]},
            {"worst_ms", commits.back()},
            {"worst_frame_ms", frames.back()},
            {"fsyncs_per_folder", static_cast<double>(counted) / perCommit / 2},
            {"fsync_ms_per_commit", static_cast<double>(flushNanoseconds) / 1e6 / perCommit},
            {"kB_read_per_commit", static_cast<double>(bytesRead) / 1e3 / perCommit}};
}

}  // namespace Nimbra::Bench
