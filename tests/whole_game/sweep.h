#pragma once

#include <functional>
#include <map>
#include <string>

#include "backends/local/faults.h"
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

    Installation() = default;
    Installation(const Installation& original);

    /// Starts the game `minutes` after the usual time and hands it to `body`.
    Outcome Run(int minutes, const std::function<std::string(Drive::Driver&)>& body) const;
    /// The same, with the game's requests held to these bounds.
    Outcome Run(int minutes, const Backends::Http::Bounds& bounds,
                const std::function<std::string(Drive::Driver&)>& body) const;
    /// The device's data folder, between runs.
    std::filesystem::path Device() const;

private:
    Drive::ScratchFolder folder;
};

/// Numbers the running game's requests, store calls and disk writes from 0, and lets `meddle` fail each; with
/// `flushes`, the flushes of the device's files too, on whichever thread they are done.
void WatchEveryCall(
    std::function<std::optional<Backends::Local::Faults::Fault>(int number, const std::string& target)> meddle,
    bool flushes = false);

/// One more commit of the live slot, as a player's next action makes one: it changes a count that no sweep describes
/// (the bad hearts of the unknown speaker), so that the heart file is written and every other file taken from the
/// newest set.
void CommitOneMore(Drive::Driver& game);

/// Whether the save folder and its copy hold one set, by their manifests.
bool BothFoldersHoldOneSet();

/// The bytes of each save file as the records in memory give them, by name.
std::map<std::string, std::string> FilesInMemory();
/// The files whose bytes in memory differ from `before` and from those in the save folder or its copy: what an action
/// changed and left out of its commits. "heart.bin in the copy", one a line.
std::string ChangedButNotCommitted(const std::map<std::string, std::string>& before);

/// Which of `count` points to try: all of them under `./check --long`, else about `sample`, evenly spread.
std::vector<int> PointsToTry(int count, int sample);

}  // namespace Nimbra::Testing
