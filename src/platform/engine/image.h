#pragma once

#include "platform/engine/graphic.h"

namespace Nimbra::Platform {

/// A `Picture` or `Avatar`. One without a sprite draws nothing.
class Image : public Graphic {
public:
    using Graphic::Graphic;

    Sprite GetSprite() const { return Get("sprite").AsSprite(); }
    void SetSprite(const Sprite& sprite) const { Set("sprite", sprite); }
    /// Whether the picture itself is drawn; its children stay as they are.
    bool IsDrawn() const { return Get("drawn").AsBool(); }
    void SetDrawn(bool drawn) const { Set("drawn", drawn); }
    /// The share of the picture that is drawn, from 0 to 1, in its `fillDirection`.
    float FillAmount() const { return Get("fillAmount").AsFloat(); }
    void SetFillAmount(float amount) const { Set("fillAmount", amount); }
    /// Nine-slice: corners of this many pixels keep their size. 0 draws the picture whole.
    void SetSlice(float border) const { Set("slice", border); }
    void SetNativeSize() const {
        const Sprite sprite = GetSprite();
        if (!sprite) return;
        SetPreferredWidth(static_cast<float>(sprite.Width()));
        SetPreferredHeight(static_cast<float>(sprite.Height()));
    }
};

}  // namespace Nimbra::Platform
