#pragma once

#include <string>

#include "platform/action.h"

namespace Nimbra::Native {

/// The two folders in which the game keeps files, and the gallery.
class Manager {
public:
    /// The persistent data folder, root of nearly every file of the game.
    static std::string GetExternalPersistentPath();
    static std::string GetInternalPersistentPath();
    /// The one of the two that the signed-in user chose for the save files.
    static std::string GetSaveDataPath();
    /// Both are tested once per process.
    static bool CanAccessInternalStorage();
    static bool CanAccessExternalStorage();

    /// The action gets the picked file's path; it is empty when the player cancelled.
    static void PickFromAlbum(Platform::Callback<const std::string&> picked);
    /// This platform makes no backups to keep files out of.
    static void MarkAllAsNoBackup() {}

private:
    static bool HasInternalWriteCapability();
};

}  // namespace Nimbra::Native
