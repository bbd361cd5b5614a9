#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/sprite.h"

namespace Nimbra::Platform {

/// The app's own files, by a path without an ending: those in ui/resources/, and those that the packer generates.
/// What is missing is absent, without a word in the log.
class Resources {
public:
    /// Read from the disk at the first call for a path, and kept for the next.
    static Sprite LoadSprite(std::string_view path);
    /// The paths of the pictures that LoadSprite has read so far, in the order it read them: what a screen's opening
    /// costs in pictures is what this gains meanwhile.
    static const std::vector<std::string>& PicturesRead();
    static AudioClip LoadClip(std::string_view path);
    /// A .txt, .csv, .tsv, .json, .xml or .po file.
    static std::optional<std::string> LoadText(std::string_view path);
    /// The names of the files in a folder, sorted, without their endings.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace Nimbra::Platform
