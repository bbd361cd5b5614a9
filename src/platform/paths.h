#pragma once

#include <filesystem>

namespace Nimbra::Platform::Paths {

/// The folder that holds ui/ and the packed content, found beside the running program.
const std::filesystem::path& Share();
/// Where the game keeps its data unless told otherwise: the XDG data folder.
std::filesystem::path DefaultData();

}  // namespace Nimbra::Platform::Paths
