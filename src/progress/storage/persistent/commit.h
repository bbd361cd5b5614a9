#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress/storage/persistent/arbiter.h"
#include "progress/storage/persistent/save_set.h"

namespace Nimbra::Storage::Persistent {

/// Writes the set of a folder again beside it, and puts it with its manifest in the folder's place in one step.
/// Only what changed is written: a file of the sound set before with the same bytes is kept, as a second name for
/// them where the disk allows. The file named `only`, or all six without it, comes from memory, which must hold it;
/// where the set before is not sound, memory, which was read from the best set there was, gives all that it holds, so
/// that no commit vouches for a damaged file.
class Commit {
public:
    static Arbiter::Message Run(bool toCopy, const char* only);
    /// Writes the six files from memory into the staging folder, and puts them on the disk.
    static Arbiter::Message ToStaging(const std::string& staging);

private:
    /// `folder` is empty for a set that replaces nothing; `other` is the folder whose generation it follows.
    Commit(std::string folder, std::string into, const char* only, const std::string& other);

    Arbiter::Message WriteSet();
    /// Puts the set on the disk, and then in the place of `folder` with one step that is on the disk too. A text for
    /// the log on failure.
    std::optional<std::string> Finish();
    /// Like Finish, for the save folder's set when the copy folder holds it on the disk: puts it in place at once, and
    /// leaves the flushes to the flusher.
    std::optional<std::string> FinishLater();
    /// Whether the copy folder holds this set, flushed by this process, so that the save folder's may wait.
    bool MayWait() const;

    const std::string folder, into, other;
    const char* only;
    const SaveSet base;
    SaveSet::Sums sums;
    std::uint64_t generation = 0;
    /// The files written into `into`, and those kept from `folder`, by their paths there.
    std::vector<std::string> written, kept;
};

}  // namespace Nimbra::Storage::Persistent
