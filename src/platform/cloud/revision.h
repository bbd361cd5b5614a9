#pragma once

#include <cstdint>

#include "platform/cloud/value.h"

namespace Nimbra::Platform::Cloud {

/// A document that more than one writer changes holds the revision that the write which made it gave it, one above
/// the revision that the write had read. A document stored before revisions holds none, and is revision 0.
inline constexpr char RevisionAttribute[] = "Revision";

/// The document's revision, a whole number above 0. Whatever else the attribute holds (nothing, 0, a negative number
/// or a fraction, a text, a number beyond 64 bits) reads as 0, which the next write replaces.
int64_t RevisionOf(const Document& document);
/// The revision that a write worked out from `document` gives the document: one above, and 1 after the last.
int64_t NextRevision(const Document& document);
/// The condition of a write worked out from `document`: that the store still holds its revision attribute as it was
/// read, or none where it held none. Even a revision that cannot be read is so a known value, and is written over.
Document AtRevisionOf(const Document& document);

}  // namespace Nimbra::Platform::Cloud
