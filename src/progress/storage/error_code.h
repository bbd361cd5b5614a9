#pragma once

namespace Nimbra::Storage {

enum class ErrorCode : int {
    OK = 0,
    Unauthorized = 1,
    Argument = 2,
    ArgumentNull = 3,
    PathTooLong = 4,
    DirectoryNotFound = 5,
    IO = 6,
    NotSupported = 7,
    /// The storage has no room left.
    DiskFull = 8,
    /// Another folder stands where the game's data folder stood when the game started.
    FolderReplaced = 9,
};

}  // namespace Nimbra::Storage
