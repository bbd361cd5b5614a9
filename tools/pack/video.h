#pragma once

#include "pack/gallery.h"
#include "pack/sound_library.h"

namespace Nimbra::Pack {

/// Follows the recipe lists below `folder`. A video is Motion-JPEG in AVI: pictures that drift and fade into each
/// other, over a piece of music.
void EmitVideos(const Path& folder, Gallery& gallery, const SoundLibrary& sounds, Output& output);

}  // namespace Nimbra::Pack
