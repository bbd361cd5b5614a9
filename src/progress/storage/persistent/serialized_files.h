#pragma once

#include <map>
#include <memory>
#include <string>

#include "progress/storage/persistent/save_set.h"
#include "progress/storage/persistent/slot_file.h"

namespace Nimbra::Storage::Persistent {

/// Each save file's bytes as the records in memory give them. A commit needs the bytes of every file that it
/// writes, and serializing every record of a long game, at every commit, would be most of its work: the bytes are
/// kept with a fingerprint of the records that gave them, and made again only where the fingerprint differs.
class SerializedFiles {
public:
    template <class T>
    static const FileBytes& Of(const SlotFile<T>& file) {
        auto& known = kept[file.name];
        // Records change little between commits: the last fingerprint's size saves the growing string's moves.
        std::string fingerprint;
        fingerprint.reserve(known.fingerprint.size());
        Platform::Nrbf::AppendFingerprint(file.InMemory(), fingerprint);
        if (!known.made || known.fingerprint != fingerprint) {
            known = {std::move(fingerprint), FileBytes::Of(file.Serialized()), true};
        }
        return known.file;
    }

    /// Takes the bytes that a load read as those of the records that they gave, so that a commit serializes the file
    /// only once those records have changed.
    template <class T>
    static void Adopt(const SlotFile<T>& file, const T& records, const FileBytes& bytes) {
        kept[file.name] = {Platform::Nrbf::Fingerprint(records), bytes, true};
    }

private:
    struct Kept {
        std::string fingerprint;
        FileBytes file;
        bool made = false;
    };
    static inline std::map<std::string, Kept, std::less<>> kept;
};

}  // namespace Nimbra::Storage::Persistent
