#pragma once

#include "guests/comment_archive.h"

namespace Nimbra::GuestList {

/// The guests' entries in the current language: description, personal information and party line, between backslashes.
class ArchiveManager : public Guests::CommentArchive {
public:
    /// Reads the loaded bundle.
    ArchiveManager();

    static std::string BundleName();
};

}  // namespace Nimbra::GuestList
