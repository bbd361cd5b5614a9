/*
 * Runs the game in forked child processes on a scratch folder and gives tests the means to fail
 * its calls one by one. A run's child drives the game, writes the body's text to a report file and
 * exits; the parent's wait joins the exit status with that report. The folder outlives each run,
 * so a later start finds what an earlier one left on disk. The remaining functions either work
 * inside a running game, on its calls, commits and save files, or choose from environment
 * variables which points a process tries.
 */
#include "whole_game/sweep.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/services.h"
#include "backends/local/local_services.h"
#include "platform/files.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/heart.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/storage/persistent/slot_file.h"

namespace Nimbra::Testing {

using Backends::Local::Faults;
namespace Files = Platform::Files;

// `folder` is declared before `standIns` and so is ready when its path is used here.
Installation::Installation(const std::filesystem::path& standInsScript)
    : standIns(std::make_shared<Drive::CloudStandIns>(standInsScript, folder.Path() / "cloud")) {
    standIns->Serve(Device());
}

Installation::Installation(const Installation& original) {
    std::filesystem::copy(original.folder.Path(), folder.Path(), std::filesystem::copy_options::recursive);
}

std::filesystem::path Installation::Device(int index) const {
    return folder.Path() / (index == 0 ? std::string("device") : fmt::format("device-{}", index));
}

// Existing files are not overwritten: a second call with the same index throws at the first file
// already there.
void Installation::AddDevice(int index) const {
    std::filesystem::copy(Device(), Device(index), std::filesystem::copy_options::recursive);
}

Installation::Outcome Installation::Run(int minutes, const Body& body) const { return Run(minutes, {}, body); }

Installation::Outcome Installation::Run(int minutes, const Backends::Http::Bounds& bounds, const Body& body) const {
    return Launch(minutes, 0, bounds, body).Wait();
}

Installation::Running Installation::Start(int minutes, int device, const Body& body) const {
    return Launch(minutes, device, {}, body);
}

// The body runs in the child, so what it changes in captured variables never reaches the caller;
// only its returned text does, through the report. The report is named by device, so runs side by
// side need different devices.
Installation::Running Installation::Launch(int minutes, int device, const Backends::Http::Bounds& bounds,
                                           const Body& body) const {
    const auto report = folder.Path() / fmt::format("report-{}.txt", device);
    // Without this, a child that dies before writing its report would seem to have left the
    // previous run's text.
    Files::Delete(report);
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Drive::Driver::Options options;
        options.dataDir = Device(device);
        options.servicesDir = folder.Path() / "services";
        options.now = options.now.AddMinutes(minutes);
        options.requestBounds = bounds;
        std::string text;
        int status = 1;
        try {
            Drive::Driver game(options);
            // The inner try catches a failure while the game still exists and can be dumped; the
            // outer one covers a driver that could not be constructed.
            try {
                text = body(game);
                status = 0;
            } catch (const std::exception& failure) {
                text = failure.what() + ("\n" + game.Dump());
            }
        } catch (const std::exception& failure) {
            text = failure.what();
        }
        // Hooks that the body left set could otherwise fail the writing of the report itself.
        Files::SetWriteHook(nullptr);
        Files::SetRemoveHook(nullptr);
        Files::Write(report, text);
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the parent.
        _exit(status);
    }
    return {child, report};
}

// To be called once for each run, since waiting reaps the child. Without a report the text gives
// the raw wait status: on Linux, an exit with code 1 reads as 256.
Installation::Outcome Installation::Running::Wait() {
    int status = 0;
    waitpid(child, &status, 0);
    return {.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0,
            .killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            .text = Files::Read(report).value_or(fmt::format("the process ended with status {}", status))};
}

void WatchEveryCall(std::function<std::optional<Faults::Fault>(int, const std::string&)> meddle, bool flushes,
                    bool removals) {
    // One counter serves all the hooks and is not reset by another call in the same process. It is
    // atomic because calls may come from several threads.
    static std::atomic<int> calls = 0;
    auto& services = *App::Services::Local();
    const auto watch = [meddle](const std::string& target) { return meddle(calls++, target); };
    services.Data().faults.Watch(watch);
    // The services' own folder stands for another machine.
    const auto onDevice = [watch, spared = services.Folder().string()](const char* verb, const Files::Path& path) {
        // The folder is checked first, so that writes of the services take no number. The target
        // keeps the last two parts of the path, as in "disk device/heart.bin".
        return !path.string().starts_with(spared) &&
               watch(verb + (path.parent_path().filename() / path.filename()).string()).has_value();
    };
    Files::SetWriteHook([onDevice](const Files::Path& file) {
        return onDevice("disk ", file) ? Files::Error::DiskFull : Files::Error::None;
    });
    // Flushes and removals draw on the same numbers, so a number found without them may name
    // another call with them.
    if (flushes) {
        Files::SetFlushHook([onDevice](const Files::Path& path) {
            return onDevice("flush ", path) ? Files::Error::Other : Files::Error::None;
        });
    }
    if (removals) {
        Files::SetRemoveHook([onDevice](const Files::Path& path) {
            return onDevice("remove ", path) ? Files::Error::Other : Files::Error::None;
        });
    }
}

void CommitOneMore(Drive::Driver& game) {
    auto& player = *Cloud::Manager::Player;
    ++player.Heart->UnknownBad;
    bool stored = false;
    player.Store({Storage::Persistent::SaveFile::Heart}, [&stored] { stored = true; });
    // The callback may come in a later frame, so the game is driven on until it has.
    if (!game.RunUntil([&] { return stored; })) throw std::runtime_error("one more commit never ended");
}

bool PlayNewPlayer(const Installation& installation) {
    return installation
        .Run(0,
             [](Drive::Driver& game) {
                 game.Include("steps/new-player.journey");
                 return std::string();
             })
        .returned;
}

bool BothFoldersHoldOneSet() {
    using Storage::Persistent::Arbiter;
    const auto manifest = [](bool copy) { return Files::Read(Arbiter::BuildSavePath("manifest.txt", false, copy)); };
    // The first test rules out two missing manifests, which would compare as equal.
    return manifest(false) && manifest(false) == manifest(true);
}

std::map<std::string, std::string> FilesInMemory() {
    std::map<std::string, std::string> files;
    Storage::Persistent::SetFiles::ForEach([&](const auto& file) {
        if (file.IsHeld()) files[file.name] = file.Serialized();
    });
    return files;
}

std::string ChangedButNotCommitted(const std::map<std::string, std::string>& before) {
    std::string unwritten;
    for (const auto& [name, bytes] : FilesInMemory()) {
        // A file that `before` lacks counts as changed. Below, one missing on disk counts as
        // unwritten, since no bytes equal it.
        if (const auto found = before.find(name); found != before.end() && found->second == bytes) continue;
        for (const bool copy : {false, true}) {
            using Storage::Persistent::Arbiter;
            if (Files::Read(Arbiter::BuildSavePath(name, false, copy)) != bytes)
                unwritten += name + (copy ? " in the copy\n" : " in the save folder\n");
        }
    }
    return unwritten;
}

bool TriesEveryPoint() { return std::getenv("NIMBRA_LONG") != nullptr; }

bool TakesPoint(int index) {
    int part = 1, parts = 1;
    if (const char* named = std::getenv("NIMBRA_PART"); !named || std::sscanf(named, "%d/%d", &part, &parts) != 2)
        return true;
    if (parts < 1 || part < 1 || part > parts) throw std::invalid_argument("NIMBRA_PART is a part and a count: 2/8");
    // With "2/8" this takes the indexes 1, 9, 17 and so on; the parts share no index and together
    // cover them all.
    return index % parts == part - 1;
}

std::vector<int> PointsToTry(int count, int sample) {
    // `sample` must be above 0. For 100 points and a sample of 8 the stride is 12, which gives 6,
    // 18 and so on up to 90.
    const int stride = TriesEveryPoint() ? 1 : std::max(count / sample, 1);
    std::vector<int> points;
    for (int point = stride / 2; point < count; point += stride) points.push_back(point);
    // "first-last" narrows a sweep to the points that are being looked into.
    if (const char* only = std::getenv("NIMBRA_POINTS")) {
        // A single number such as "18" becomes the range 18-18, and text that holds no number
        // leaves the range empty, so no point remains.
        int first = 0, last = -1;
        if (std::sscanf(only, "%d-%d", &first, &last) == 1) last = first;
        std::erase_if(points, [&](int point) { return point < first || point > last; });
    }
    std::vector<int> taken;
    // Parts are dealt by place in the list, not by point number, so a narrowed list is still
    // shared out evenly: of 6, 18, 30 and 42, "2/2" takes 18 and 42.
    for (size_t index = 0; index < points.size(); ++index) {
        if (TakesPoint(static_cast<int>(index))) taken.push_back(points[index]);
    }
    return taken;
}

}  // namespace Nimbra::Testing
