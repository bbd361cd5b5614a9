#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/sprite.h"

namespace Nimbra::Platform {

/// A container of named pictures, clips and texts: a flat zip whose entries' endings tell their kind.
/// Names are compared without regard to case. An asset outlives the bundle that it came from.
class Bundle {
public:
    /// Null when the file is missing or is no bundle, or when an entry would unpack to more than its kind can need.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    static std::shared_ptr<Bundle> FromBytes(std::string bytes);
    ~Bundle();

    /// The names of all assets, without their endings, in packing order.
    std::vector<std::string> Names() const;
    bool Contains(std::string_view name) const;

    Sprite LoadSprite(std::string_view name) const;
    AudioClip LoadClip(std::string_view name) const;
    std::optional<std::string> LoadText(std::string_view name) const;

private:
    struct Contents;
    explicit Bundle(std::unique_ptr<Contents> contents);
    std::unique_ptr<Contents> contents;
};

}  // namespace Nimbra::Platform
