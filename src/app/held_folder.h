#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/folder_lock.h"

namespace Nimbra::App {

/// Thrown by a start that cannot hold its data folder: another game holds it, or it cannot be opened. What it says is
/// for the player, in the language that the start would have played in, since the game's own texts cannot be read yet.
class FolderRefused : public std::runtime_error {
public:
    /// `why` tells why the folder cannot be held at all; empty where another game holds it.
    FolderRefused(const std::string& language, const std::string& why);

    /// What the button that closes the notice says.
    const std::string& CloseText() const { return closeText; }

private:
    std::string closeText;
};

/// Holds the data folder for as long as the game lives, before anything reads or writes there: one game to a folder.
/// Throws FolderRefused where another game holds it, and then nothing in the folder has been touched, or where it
/// cannot be held at all: a game without the lock would not know of another on the same folder.
Platform::FolderLock HoldDataFolder(const std::filesystem::path& dataDir, const std::string& language);

/// Removes the unfinished writes that a game cut off left below the device's storage roots. Only where this game holds
/// the data folder, so that no other game is finishing them.
void RemoveUnfinishedWrites();

}  // namespace Nimbra::App
