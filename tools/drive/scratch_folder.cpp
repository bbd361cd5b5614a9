/*
 * Makes a folder that its owner alone can open and deletes it when the object goes.
 */
#include "drive/scratch_folder.h"

#include "platform/files.h"
#include "platform/random.h"

namespace Nimbra::Drive {

ScratchFolder::ScratchFolder(std::filesystem::path existing) : path(std::move(existing)) {
    // A new GUID in the name keeps two runs at once apart.
    if (path.empty()) path = std::filesystem::temp_directory_path() / ("nimbra-" + Platform::Random::NewGuid());
    Platform::Files::CreateFolder(path, Platform::Files::Access::OwnerOnly);
}

ScratchFolder::~ScratchFolder() { Platform::Files::DeleteFolder(path); }

}  // namespace Nimbra::Drive
