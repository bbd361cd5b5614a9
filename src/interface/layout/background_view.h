#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Layout {

/// The picture that covers the screen behind everything else. In QML: `Background`.
class BackgroundView : public Platform::Component {
public:
    void Shake();
    /// Takes the picture from the loaded big-image bundles. False leaves the old one.
    bool ChangeImage(const std::string& backgroundName, int reloadCount = 0);
    bool ChangeImage(const Platform::Sprite& sprite);

    Platform::Animator Anim{this, "backgroundAnimator"};
    Platform::Image Img{this, "backgroundPicture"};

private:
    void LoadForTesting(const std::string& backgroundName, int reloadCount);
};

}  // namespace Nimbra::Layout
