#pragma once

#include <optional>
#include <string>

#include "platform/action.h"
#include "platform/cloud/result.h"
#include "platform/cloud/value.h"

namespace Nimbra::Platform::Cloud {

/// Names one document: its table, the table's hash-key attribute, and that attribute's text.
struct DocumentKey {
    std::string Table;
    std::string Attribute;
    std::string Text;
};

/// Whole documents by hash key. A missing document is no failure.
class DocumentStore {
public:
    using Found = Result<std::optional<Document>>;

    virtual ~DocumentStore() = default;

    /// Replaces the whole document. The key attribute is set from `key`.
    virtual void Put(const DocumentKey& key, Document document, Callback<const Status&> done) = 0;
    /// The same, where each attribute of `expected` still holds that value in the stored document (a null value for
    /// one that is absent); otherwise nothing is written and the status is a `Conflict`. A change worked out from a
    /// read so fails where another device has written meanwhile, instead of undoing what that device did.
    virtual void PutIf(const DocumentKey& key, Document document, Document expected, Callback<const Status&> done) = 0;
    virtual void Get(const DocumentKey& key, Callback<const Found&> done) = 0;
    /// A consistent query for the key, limited to one item.
    virtual void Query(const DocumentKey& key, Callback<const Found&> done) = 0;
    virtual void Delete(const DocumentKey& key, Callback<const Status&> done) = 0;
};

}  // namespace Nimbra::Platform::Cloud
