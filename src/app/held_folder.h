#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/folder_lock.h"

namespace Nimbra::App {

/// Thrown by a start whose data folder another game holds. What it says is for the player, in the language that the
/// start would have played in, since the game's own texts cannot be read yet.
class AlreadyRunning : public std::runtime_error {
public:
    explicit AlreadyRunning(const std::string& language);

    /// What the button that closes the notice says.
    const std::string& CloseText() const { return closeText; }

private:
    std::string closeText;
};

/// Holds the data folder for as long as the game lives, before anything reads or writes there: one game to a folder.
/// Throws AlreadyRunning where another game holds it, and then nothing in the folder has been touched.
Platform::FolderLock HoldDataFolder(const std::filesystem::path& dataDir, const std::string& language);

/// Removes the unfinished writes that a game cut off left below the device's storage roots. Only where this game holds
/// the data folder, so that no other game is finishing them.
void RemoveUnfinishedWrites();

}  // namespace Nimbra::App
