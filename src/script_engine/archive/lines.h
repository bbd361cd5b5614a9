#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ordered_map.h"

namespace Nimbra::Archive {

using Lines = std::vector<std::string>;

/// The line ids of one bridge section in script order, each with the text to append to its line.
using BridgeCommands = Platform::OrderedMap<std::string, std::string>;

/// The text of a script file; none when it could not be opened.
using Reader = std::optional<std::string>;

/// The lines of a file, ended by LF, CR or CR LF, without a leading byte-order mark. They point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace Nimbra::Archive
