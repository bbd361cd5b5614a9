#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/cloud/result.h"

namespace Nimbra::Platform::Cloud {

struct ObjectEntry {
    std::string Key;
    int64_t Size = 0;

    bool operator==(const ObjectEntry&) const = default;
};

/// Private files by bucket and key. A key is a "/"-separated path of plain names.
class ObjectStore {
public:
    using Bytes = Result<std::string>;
    using Listing = Result<std::vector<ObjectEntry>>;

    virtual ~ObjectStore() = default;

    virtual void Put(const std::string& bucket, const std::string& key, std::string bytes,
                     Callback<const Status&> done) = 0;
    /// A missing object is a failure.
    virtual void Get(const std::string& bucket, const std::string& key, Callback<const Bytes&> done) = 0;
    /// The objects whose key starts with `prefix`, sorted by key.
    virtual void List(const std::string& bucket, const std::string& prefix, Callback<const Listing&> done) = 0;
    /// One request for all the keys. Deleting a missing object succeeds.
    virtual void Delete(const std::string& bucket, std::vector<std::string> keys, Callback<const Status&> done) = 0;
};

}  // namespace Nimbra::Platform::Cloud
