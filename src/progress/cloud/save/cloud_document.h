#pragma once

#include <set>
#include <string>

#include "platform/cloud/value.h"

namespace Nimbra::Cloud::Save {

using TextSet = std::set<std::string>;

/// Where a class of documents lives in the document store.
struct Table {
    const char* name;
    const char* hashKey;
};

/// A record that is saved whole as one document. Each such class also names its place in a constant `TABLE`.
class CloudDocument {
public:
    virtual ~CloudDocument() = default;

    virtual Table GetTable() const = 0;
    virtual Platform::Cloud::Document ToDocument() const = 0;
};

}  // namespace Nimbra::Cloud::Save
