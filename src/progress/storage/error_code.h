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
};

}  // namespace Nimbra::Storage
