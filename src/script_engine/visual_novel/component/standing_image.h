#pragma once

#include "platform/engine.h"

namespace Nimbra::VisualNovel::Component {

/// One character on the stage, in layers. Its template is a `Standing`, which names the pictures and the places.
/// An index is a number as a script writes it; one that names no picture changes nothing.
class StandingImage : public Platform::Component {
public:
    /// Paths of resources.
    using Sprites = std::vector<std::string>;

    StandingImage& ChangeBodySprite(const std::string& index);
    StandingImage& ChangeFaceSprite(const std::string& index);
    /// Without a picture at `index`, the separate head hides.
    StandingImage& ChangeHeadSprite(const std::string& index);

    /// From the anchor of that position on the stage's lower edge.
    Platform::Vector2 GetCoordinates(const std::string& pos) const;
    float Middle2Scale() const { return Field("middle2Scale").AsFloat(); }
    static Platform::Sprite ResolveSprite(const Sprites& sprites, const std::string& index);

    /// The share of the stage's width from which the coordinates count.
    float Anchor = 0;

private:
    Sprites SpritesOf(const char* layer) const;
    bool ShowsLastBody() const;

    Platform::Image bodyImage{this, "bodyImage"};
    Platform::Image faceImage{this, "faceImage"};
    Platform::Image headImage{this, "headImage", Platform::Optional};
    /// The head that belongs to the body's own art.
    Platform::Image DefaultHead{this, "DefaultHead", Platform::Optional};
    int bodyIndex = 0;
};

}  // namespace Nimbra::VisualNovel::Component
