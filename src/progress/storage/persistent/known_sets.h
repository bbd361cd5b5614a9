#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "progress/storage/persistent/save_set.h"

namespace Nimbra::Storage::Persistent {

/// The folders checked since the last load began, the sets written since, and the newest set's files. A commit keeps
/// a file of its folder's set by the sum found here and never hashes it again; where a read-back or a flush shows that
/// a folder is not what was found, the folder is distrusted and its next set is written in full.
class KnownSets {
public:
    /// The files of the newest set, by name: the set that the start read, or the one that the last commit wrote.
    using Held = std::map<std::string, FileBytes, std::less<>>;

    /// The folder's set, checked at the first ask.
    static const SaveSet& Of(const std::string& folder);
    static void Record(const std::string& folder, SaveSet set);
    /// Checks the folder again at the next ask.
    static void Forget(const std::string& folder);
    /// Counts the folder's set as damaged until the next load, without a look at the disk: its next commit writes
    /// every file and flushes it before the swap.
    static void Distrust(const std::string& folder);
    /// Before a load, and before folders are moved or taken away. Waits for the flushes that follow off the frame,
    /// which may be of a folder that is about to go.
    static void ForgetAll();
    /// The generation of a set with these sums in the save folder or the copy folder: that of the other folder where it
    /// holds the same files, else one above both, or the largest.
    static std::uint64_t GenerationFor(const SaveSet::Sums& sums, const std::string& other);
    static std::uint64_t NewestGeneration();

    /// The newest set's files; nothing before a load has read one, or once the folders were taken away.
    static const Held* Newest();
    static void HoldNewest(Held files);
    static void ReleaseNewest();
};

}  // namespace Nimbra::Storage::Persistent
