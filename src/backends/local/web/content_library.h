#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/local/document_database.h"
#include "backends/local/web/served_file.h"

namespace Nimbra::Backends::Local {

/// The packed bundles and videos, and the version that each bundle has reached.
class ContentLibrary {
public:
    struct Bundle {
        std::string key;
        int version = 0;
        int64_t size = 0;
    };

    ContentLibrary(DocumentDatabase& documents, std::filesystem::path folder)
        : documents(documents), folder(std::move(folder)) {}

    /// The file at a request's path; nothing unless that names a bundle or a video in its folder.
    std::shared_ptr<const ServedFile> Open(const std::string& path) const;

    /// The bundles of a platform. One whose bytes have changed gets a higher version.
    std::vector<Bundle> List(const std::string& platform);
    /// Gives a bundle a higher version as if it had changed; false when there is no such bundle.
    bool Renew(const std::string& platform, const std::string& key);

private:
    int VersionOf(const std::filesystem::path& file, bool isRenewed);

    DocumentDatabase& documents;
    std::filesystem::path folder;
};

}  // namespace Nimbra::Backends::Local
