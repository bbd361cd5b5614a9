#pragma once

#include "pack/source.h"

namespace Nimbra::Pack {

/// Packs the sources of `content` into server/ and resources/ below `destination`, and gives the files it had to write.
/// Throws ContentError at the first fault in the sources, before anything is written.
Strings PackContent(const Path& content, const Path& portraits, const Path& destination);

}  // namespace Nimbra::Pack
