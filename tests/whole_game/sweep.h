#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backends/local/faults.h"
#include "drive/cloud_stand_ins.h"
#include "drive/driver.h"
#include "drive/scratch_folder.h"

namespace Nimbra::Testing {

/// A device and its services, on which the game can be started again and again, each time in a child process.
class Installation {
public:
    /// What a run returned, or else how it ended.
    struct Outcome {
        bool returned = false, killed = false;
        std::string text;
    };

    using Body = std::function<std::string(Drive::Driver&)>;

    /// A game that runs in its child process beside the caller's, until Wait.
    class Running {
    public:
        Outcome Wait();

    private:
        friend class Installation;
        Running(pid_t child, std::filesystem::path report) : child(child), report(std::move(report)) {}

        pid_t child;
        std::filesystem::path report;
    };

    Installation() = default;
    /// On the real cloud clients, against the stand-ins that this script starts; they end with the installation. A
    /// copy of such an installation plays on the same stand-ins, and on services of its own.
    explicit Installation(const std::filesystem::path& standInsScript);
    Installation(const Installation& original);

    /// Starts the game `minutes` after the usual time and hands it to `body`.
    Outcome Run(int minutes, const Body& body) const;
    /// The same, with the game's requests held to these bounds.
    Outcome Run(int minutes, const Backends::Http::Bounds& bounds, const Body& body) const;
    /// The same on another device of the player, which runs beside the caller until it is waited for.
    Running Start(int minutes, int device, const Body& body) const;
    /// The device's data folder, between runs. Device 0 is the first.
    std::filesystem::path Device(int index = 0) const;
    /// Another device of the player: a copy of the first as it is now, signed in to the same player.
    void AddDevice(int index) const;

private:
    Running Launch(int minutes, int device, const Backends::Http::Bounds& bounds, const Body& body) const;

    Drive::ScratchFolder folder;
    std::shared_ptr<Drive::CloudStandIns> standIns;
};

/// Numbers the running game's requests, store calls and disk writes from 0, and lets `meddle` fail each; with
/// `flushes`, the flushes of the device's files too, on whichever thread they are done; with `removals`, each step of
/// a folder's deletion on the device.
void WatchEveryCall(
    std::function<std::optional<Backends::Local::Faults::Fault>(int number, const std::string& target)> meddle,
    bool flushes = false, bool removals = false);

/// One more commit of the live slot, as a player's next action makes one: it changes a count that no sweep describes
/// (the bad hearts of the unknown speaker), so that the heart file is written and every other file taken from the
/// newest set.
void CommitOneMore(Drive::Driver& game);
/// Plays a new player of the installation's first device through the prologue to the main menu; false where the game
/// did not get there.
bool PlayNewPlayer(const Installation& installation);

/// Whether the save folder and its copy hold one set, by their manifests.
bool BothFoldersHoldOneSet();

/// The bytes of each save file as the records in memory give them, by name.
std::map<std::string, std::string> FilesInMemory();
/// The files whose bytes in memory differ from `before` and from those in the save folder or its copy: what an action
/// changed and left out of its commits. "heart.bin in the copy", one a line.
std::string ChangedButNotCommitted(const std::map<std::string, std::string>& before);

/// Whether the run tries every point of each sweep, as `./check --long` does.
bool TriesEveryPoint();
/// Whether this process takes the `index`th point of its sweep. The long run splits each sweep into parts that run side
/// by side, each its own process: NIMBRA_PART="2/8" takes the second of every eight points.
bool TakesPoint(int index);
/// Which of `count` points to try: all of them under `./check --long`, else about `sample`, evenly spread; and of
/// those, the ones that this process takes.
std::vector<int> PointsToTry(int count, int sample);

}  // namespace Nimbra::Testing
