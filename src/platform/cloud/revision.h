#pragma once

#include <cstdint>

#include "platform/cloud/value.h"

namespace Nimbra::Platform::Cloud {

/// A document that more than one writer changes holds the revision that the write which made it gave it, one above
/// the revision that the write had read. A document stored before revisions holds none, and is revision 0.
inline constexpr char RevisionAttribute[] = "Revision";

int64_t RevisionOf(const Document& document);
/// The condition of a write worked out from the document at `revision`: that the store still holds that revision.
Document AtRevision(int64_t revision);

}  // namespace Nimbra::Platform::Cloud
