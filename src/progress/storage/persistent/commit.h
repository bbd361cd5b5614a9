#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/storage/persistent/file_set.h"
#include "progress/storage/persistent/known_sets.h"
#include "progress/storage/persistent/save_set.h"

namespace Nimbra::Storage::Persistent {

/// Writes a set beside a folder, and puts it with its manifest in the folder's place in one step.
/// The files that the action changed come from memory; the others from the newest set, the one that the start read or
/// the last commit wrote, whichever folder holds it. A file whose bytes the folder's sound set already holds is kept as
/// a hard link within that folder; every other file is written. A folder that holds the set already is left as it is.
/// Before a load has read a set, memory gives all.
class Commit {
public:
    static Arbiter::Message Run(bool toCopy, FileSet changed);
    /// Seals the staging folder as a set: with the six files written from memory, or with the files unpacked there.
    static Arbiter::Message ToStaging(const std::string& staging, bool fromMemory);
    /// Whether the folder's files are those of the newest set, byte for byte, and the manifest the one that the last
    /// commit wrote. A file is read unless a start's check or an earlier read-back found these bytes in it and it has
    /// not changed since, as a file that a commit kept by a link has not: what the commits wrote is read. A folder that
    /// does not hold the set is distrusted, and its next set is written in full.
    static bool ReadsBack(const std::string& folder);
    /// The same, without the distrust, for a folder that is no set of the live slot.
    static bool HoldsNewest(const std::string& folder);
    /// Forgets how the read-backs found the folders' files, as a load begins: its checks say it again.
    static void ForgetReadBacks();

private:
    /// `folder` is empty for a set that replaces nothing; `other` is the folder whose generation it follows.
    Commit(std::string folder, std::string into, const std::string& other);

    /// Takes the set's files from memory and from the newest set.
    Arbiter::Message Gather(FileSet changed);
    /// Whether the folder's sound set is the one gathered, with the generation that a commit would give it.
    bool HoldsItsSet() const;
    /// Leaves, for the read-back, the files that this commit wrote or copied to be read, and its manifest.
    void NoteWritten() const;
    /// Distrusts the folder, and forgets how its files looked; false.
    static bool Distrusted(const std::string& folder);
    Arbiter::Message WriteSet();
    Arbiter::Message WriteManifest();
    /// Puts the set on the disk, and then in the place of `folder` with one step that is on the disk too. The failure
    /// names its path, for the log.
    Platform::Files::Result Finish();
    /// Like Finish, for the save folder's set when the copy folder holds it on the disk: puts it in place at once, and
    /// leaves the flushes to the flusher.
    Platform::Files::Result FinishLater();
    /// Whether the copy folder holds this set, flushed by this process, so that the save folder's may wait.
    bool MayWait() const;

    const std::string folder, into, other;
    const SaveSet base;
    KnownSets::Held files;
    SaveSet::Sums sums;
    std::uint64_t generation = 0;
    /// The files written into `into`, and those kept from `folder`, by their paths there.
    std::vector<std::string> written, kept;
    /// The names of the kept files that are links, not copies.
    std::set<std::string, std::less<>> linked;
};

}  // namespace Nimbra::Storage::Persistent
