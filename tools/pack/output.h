#pragma once

#include <functional>

#include "pack/source.h"

namespace Nimbra::Pack {

/// The bytes of one file or bundle entry. Costly ones are made only when their recipe has changed.
struct Asset {
    /// Everything the bytes depend on; the bytes themselves when there is no `Make`.
    std::string Recipe;
    std::function<std::string()> Make = {};

    std::string Bytes() const { return Make ? Make() : Recipe; }
};

/// Everything that one packing produces.
class Output {
public:
    /// `target` is "resources/<path>" or "videos/<name>" for a plain file, else "<bundle key>/<entry>".
    void Add(const Place& source, const std::string& target, Asset asset);
    /// A file that the local web service reads.
    void AddServerFile(const std::string& name, Asset asset);
    bool Has(const std::string& target) const;
    /// The targets of the plain files made below `folder`, a folder of "resources/".
    Strings FilesUnder(const std::string& folder) const;

    /// Brings `folder` up to date: writes what changed and deletes what is no longer made. Gives the files written.
    Strings Write(const Path& folder) const;

private:
    /// By path, then by entry name. A plain file has one entry with an empty name.
    std::map<std::string, std::map<std::string, Asset>> files;
};

}  // namespace Nimbra::Pack
