#pragma once

#include <optional>
#include <string>

#include "platform/engine/geometry.h"

namespace Nimbra::Platform {

/// What `Sprite` needs of the backend.
class PictureCodec {
public:
    struct Conversion {
        /// In pixels from the lower left corner.
        Rect region;
        Vector2 size;
        const char* format = "png";
        int quality = -1;
    };

    static inline PictureCodec* Installed = nullptr;

    virtual ~PictureCodec() = default;
    /// Nothing when the bytes are no picture.
    virtual std::optional<Vector2> Measure(const std::string& bytes) = 0;
    virtual std::string Convert(const std::string& bytes, const Conversion& conversion) = 0;
};

}  // namespace Nimbra::Platform
