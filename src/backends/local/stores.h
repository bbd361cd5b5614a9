#pragma once

#include <filesystem>

#include "backends/local/document_database.h"
#include "backends/local/faults.h"
#include "backends/local/object_folder.h"
#include "platform/worker.h"

namespace Nimbra::Backends::Local {

/// The data that the game's cloud calls and the web service share.
struct Stores {
    explicit Stores(const std::filesystem::path& folder)
        : documents(folder / "documents.db"), objects(folder / "objects") {}

    DocumentDatabase documents;
    ObjectFolder objects;
    Faults faults;
    /// Last, so that its jobs end before what they use.
    /// One thread, so that the calls run in the order they were made.
    Platform::Worker worker;
};

}  // namespace Nimbra::Backends::Local
