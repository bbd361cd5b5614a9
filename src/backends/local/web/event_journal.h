#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "platform/http.h"

namespace Nimbra::Backends::Local {

/// Keeps the game's remote log in a file, one JSON object a line. When it is full it replaces the file before it.
class EventJournal {
public:
    explicit EventJournal(std::filesystem::path file) : file(std::move(file)) {}

    /// Thread-safe.
    void Add(const std::string& tag, const Platform::Http::Fields& fields);

private:
    std::mutex mutex;
    std::filesystem::path file;
};

}  // namespace Nimbra::Backends::Local
