/*
 * Derives a write's next revision and its condition from the document that was read.
 */
#include "platform/cloud/revision.h"

#include <limits>

namespace Nimbra::Platform::Cloud {

int64_t RevisionOf(const Document& document) {
    const Value& revision = Attribute(document, RevisionAttribute);
    // The kind is checked first, so the text "7" counts as 0.
    const std::optional<int64_t> number = revision.GetKind() == Value::Kind::Number ? revision.AsLong() : std::nullopt;
    return number && *number > 0 ? *number : 0;
}

int64_t NextRevision(const Document& document) {
    const int64_t revision = RevisionOf(document);
    // Starting again at 1 avoids overflow and keeps 0 for documents without a readable revision.
    return revision == std::numeric_limits<int64_t>::max() ? 1 : revision + 1;
}

Document AtRevisionOf(const Document& document) {
    return {{RevisionAttribute, Attribute(document, RevisionAttribute)}};
}

}  // namespace Nimbra::Platform::Cloud
