/*
 * Dresses one character in body, face and head pictures and reads its places from the template's
 * fields. The picture lists are comma-separated text, and an index from the script picks an entry.
 * The body's index is remembered, because the last body in the list decides when the default head
 * shows.
 */
#include "script_engine/visual_novel/component/standing_image.h"

#include "platform/text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::VisualNovel::Component {
namespace {

namespace Position = Constants::CHAT::COMMAND::STANDING;
namespace Text = Platform::Text;

constexpr std::pair<std::string_view, const char*> kCoordinates[] = {{Position::LEFT, "leftCoordinates"},
                                                                     {Position::MIDDLE, "middleCoordinates"},
                                                                     {Position::MIDDLE2, "middle2Coordinates"},
                                                                     {Position::RIGHT, "rightCoordinates"}};

}  // namespace

StandingImage& StandingImage::ChangeBodySprite(const std::string& index) {
    if (const auto sprite = ResolveSprite(SpritesOf("bodySprites"), index)) {
        bodyImage.SetSprite(sprite);
        // The index has parsed by here: one that does not parse counts as -1 in ResolveSprite and
        // yields no sprite.
        bodyIndex = *Text::ParseInt(index);
        if (Text::Contains(Self().Name(), "v02") && ShowsLastBody()) DefaultHead.Show();
    }
    return *this;
}

StandingImage& StandingImage::ChangeFaceSprite(const std::string& index) {
    if (const auto sprite = ResolveSprite(SpritesOf("faceSprites"), index)) faceImage.SetSprite(sprite);
    return *this;
}

StandingImage& StandingImage::ChangeHeadSprite(const std::string& index) {
    if (!headImage) return *this;
    const auto sprite = ResolveSprite(SpritesOf("headSprites"), index);
    if (sprite) headImage.SetSprite(sprite);
    headImage.SetActive(static_cast<bool>(sprite));
    // With no index given, the default head follows the body: of four bodies, only index 3 shows
    // it. With an index, it shows exactly when the separate head has no picture.
    DefaultHead.SetActive(index.empty() ? ShowsLastBody() : !sprite);
    return *this;
}

Platform::Vector2 StandingImage::GetCoordinates(const std::string& pos) const {
    for (const auto& [position, field] : kCoordinates) {
        if (position != pos) continue;
        // A field of "120,-40" gives x 120 and y -40; a part that is not a number counts as 0.
        const auto pair = Text::Split(Field(field).AsText(), ',');
        return {Text::ParseFloat(pair.front()).value_or(0), Text::ParseFloat(pair.back()).value_or(0)};
    }
    return {};
}

Platform::Sprite StandingImage::ResolveSprite(const Sprites& sprites, const std::string& index) {
    const int number = Text::ParseInt(index).value_or(-1);
    if (number < 0 || number >= std::ssize(sprites)) return {};
    return Platform::Resources::LoadSprite(sprites[number]);
}

StandingImage::Sprites StandingImage::SpritesOf(const char* layer) const {
    // Empty entries are dropped, so a trailing comma does not shift which body counts as the last.
    return Text::Split(Field(layer).AsText(), ',', Text::Empties::Remove);
}

bool StandingImage::ShowsLastBody() const { return bodyIndex == std::ssize(SpritesOf("bodySprites")) - 1; }

}  // namespace Nimbra::VisualNovel::Component

NIMBRA_COMPONENT(Nimbra::VisualNovel::Component::StandingImage)
