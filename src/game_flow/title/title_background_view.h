#pragma once

#include "interface/layout/background_view.h"

namespace Nimbra::Title {

/// The title's picture. It always covers the screen, cut at two sides.
class TitleBackgroundView : public Layout::BackgroundView {
public:
    void SetSprte(const Platform::Sprite& sprite) { ChangeImage(sprite); }
};

}  // namespace Nimbra::Title
