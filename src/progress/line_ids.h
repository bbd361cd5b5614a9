#pragma once

#include <string>

namespace Nimbra::LineIds {

/// The packer once gave each heart sign of an answer a position of its section, so that games saved then hold ids that
/// have moved since, in every section after an answer with hearts. The packer lists each such line with its former id
/// and the id it has now, and these give the id now of a former one.

/// The numbering that records of ids store from now on. A record that stores none is of the former numbering, 0: no
/// game of that numbering wrote one.
constexpr int kNumbering = 1;

/// The id that the line of `formerId` has now; `formerId` where that line kept its id.
std::string Current(const std::string& formerId);
/// The same for the short id of a line of `script`, "3006" for "c1o_003006", which the lifetime records keep.
std::string CurrentShort(const std::string& script, const std::string& formerShortId);

/// "c12_000104" becomes "104". An id that does not end in a number stays as it is.
std::string Short(const std::string& id);

}  // namespace Nimbra::LineIds
