#pragma once

#include <functional>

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

/// Which of `count` points to try: all of them under `./check --long`, else about `sample`, evenly spread.
std::vector<int> PointsToTry(int count, int sample);

}  // namespace Nimbra::Testing
