/*
 * Keeps in memory what is known of the folders' sets, so that a commit needs no fresh look at the
 * disk. The first ask about a folder checks it, and commits then record, forget or distrust that
 * entry. New generations are counted from these entries, while the newest set's bytes are held
 * apart from them.
 */
#include "progress/storage/persistent/known_sets.h"

#include <algorithm>
#include <map>
#include <optional>

#include "progress/storage/persistent/arbiter.h"
#include "progress/storage/persistent/flusher.h"

namespace Nimbra::Storage::Persistent {

namespace {

std::map<std::string, SaveSet> known;
std::optional<KnownSets::Held> newest;

}  // namespace

// The reference lasts until the entry is erased, and shows whatever Record or Distrust puts there
// meanwhile.
const SaveSet& KnownSets::Of(const std::string& folder) {
    auto found = known.find(folder);
    if (found == known.end()) found = known.emplace(folder, SaveSet::Check(folder)).first;
    return found->second;
}

void KnownSets::Record(const std::string& folder, SaveSet set) { known[folder] = std::move(set); }

void KnownSets::Forget(const std::string& folder) { known.erase(folder); }

void KnownSets::Distrust(const std::string& folder) {
    // The generation stays, so that the next sets are still counted above it.
    const std::uint64_t generation = known.contains(folder) ? known[folder].generation : 0;
    known[folder] = {SaveSet::Condition::Damaged, {}, generation};
}

void KnownSets::ForgetAll() {
    Flusher::Wait();
    known.clear();
}

std::uint64_t KnownSets::NewestGeneration() {
    return std::max(Of(Arbiter::Folder(false)).generation, Of(Arbiter::Folder(true)).generation);
}

std::uint64_t KnownSets::GenerationFor(const SaveSet::Sums& sums, const std::string& other) {
    if (!other.empty()) {
        const SaveSet& set = Of(other);
        // With both folders at 7, new files give the copy 8; the save folder's commit of the same
        // files then takes 8 too, not 9.
        if (set.condition == SaveSet::Condition::Sound && set.sums == sums && set.generation > 0) return set.generation;
    }
    // Held at its largest, never wrapped round to 0, which would read as a set from before generations.
    const std::uint64_t newest = NewestGeneration();
    return newest < SaveSet::kLargestGeneration ? newest + 1 : newest;
}

// The pointer must not be used after ReleaseNewest.
const KnownSets::Held* KnownSets::Newest() { return newest ? &*newest : nullptr; }

void KnownSets::HoldNewest(Held files) { newest = std::move(files); }

void KnownSets::ReleaseNewest() { newest.reset(); }

}  // namespace Nimbra::Storage::Persistent
