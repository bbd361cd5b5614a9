#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json.h"

namespace Nimbra::LoadAsset {

/// One bundle as the content server holds it.
struct RemoteAsset {
    /// Reads "version;size". A part that is no integer leaves its field, and the one after it, at 0. False for a
    /// number that does not fit its field.
    bool ReadVersion(const std::string& text);

    /// "version;size", as the local version map keeps it.
    std::string VersionText() const;
    /// The file's path on the content server.
    std::string CDNKey() const;
    /// A local file of at most this many bytes counts as cut short: 95% of `Size`, in single precision.
    uint32_t ShortFileThreshold() const;
    /// A file that the server promised bytes for and that holds at most the threshold.
    bool IsCutShort(uint32_t fileSize) const { return Size > 0 && fileSize <= ShortFileThreshold(); }
    std::string ToString() const;

    std::string Key;
    std::string ShortKey;
    std::string Platform;
    int32_t Timestamp = 0;
    uint32_t Size = 0;
};

using RemoteAssets = std::vector<std::shared_ptr<const RemoteAsset>>;

/// The records of a bundle-list reply, in its order. An entry without an alias, with a repeated or unsafe key or with
/// a number out of range is left out.
RemoteAssets ReadBundleList(const Nimbra::Platform::Json& reply, const std::string& platform);

/// The sum of their sizes.
float TotalMegabytes(const RemoteAssets& assets);

}  // namespace Nimbra::LoadAsset
