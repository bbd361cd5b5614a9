#pragma once

#include "pack/output.h"
#include "pack/wording.h"

namespace Nimbra::Pack {

/// The interface texts and room titles, by translation key.
class LanguageTables {
public:
    /// Reads every list of texts below `folder`.
    void Read(const Path& folder);
    void Add(const Place& place, const std::string& key, const Wording& wording);
    bool Has(const std::string& key) const { return places.contains(key); }
    /// The rest of each key that begins with `prefix`, in order.
    Strings KeysAfter(const std::string& prefix) const;
    void Emit(Output& output) const;

private:
    std::map<std::string, Place> places;
    Wording rows;
};

}  // namespace Nimbra::Pack
