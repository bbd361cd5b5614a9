#pragma once

#include <cstdint>
#include <string>

#include "progress/storage/persistent/save_set.h"

namespace Nimbra::Storage::Persistent {

/// The folders checked since the last load began, and the sets written since. A commit keeps a file by the sum found
/// here and never hashes it again, so that a file damaged after its check is never vouched for; where a read-back or
/// a flush shows that a folder is not what was found, the folder is distrusted and its next set comes from memory.
class KnownSets {
public:
    /// The folder's set, checked at the first ask.
    static const SaveSet& Of(const std::string& folder);
    static void Record(const std::string& folder, SaveSet set);
    /// Checks the folder again at the next ask.
    static void Forget(const std::string& folder);
    /// Counts the folder's set as damaged until the next load, without a look at the disk: its next commit writes
    /// every file from memory and flushes it before the swap.
    static void Distrust(const std::string& folder);
    /// Before a load, and before folders are moved or taken away. Waits for the flushes that follow off the frame,
    /// which may be of a folder that is about to go.
    static void ForgetAll();
    /// The generation of a set with these sums in the save folder or the copy folder: that of the other folder where it
    /// holds the same files, else one above both.
    static std::uint64_t GenerationFor(const SaveSet::Sums& sums, const std::string& other);
    static std::uint64_t NewestGeneration();
};

}  // namespace Nimbra::Storage::Persistent
