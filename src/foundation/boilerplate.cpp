/*
 * Reads streams into strings and shrinks times to int timestamps.
 */
#include "foundation/boilerplate.h"

#include <istream>
#include <iterator>

namespace Nimbra {

std::string Boilerplate::ReadAllBytes(std::istream& reader) { return {std::istreambuf_iterator<char>(reader), {}}; }

// Divides before narrowing to int: 3,661 seconds give 61 minutes.
int Boilerplate::ConvertToShortTimestamp(Platform::DateTime utc) { return static_cast<int>(utc.ToUnixSeconds() / 60); }

int Boilerplate::ConvertToLongTimestamp(Platform::DateTime utc) { return static_cast<int>(utc.ToUnixSeconds()); }

}  // namespace Nimbra
