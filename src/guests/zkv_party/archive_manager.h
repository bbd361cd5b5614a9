#pragma once

#include "guests/comment_archive.h"

namespace Nimbra::ZkvParty {

/// What each guest says on arriving, as "<speaker>:<text>", in the current language.
class ArchiveManager : public Guests::CommentArchive {
public:
    ArchiveManager();
};

}  // namespace Nimbra::ZkvParty
