#include "platform/cloud/revision.h"

namespace Nimbra::Platform::Cloud {

int64_t RevisionOf(const Document& document) { return Attribute(document, RevisionAttribute).AsLong().value_or(0); }

Document AtRevision(int64_t revision) {
    // Revision 0 is a document that holds none: one stored before revisions, or none at all.
    return {{RevisionAttribute, revision == 0 ? Value() : Value(revision)}};
}

}  // namespace Nimbra::Platform::Cloud
