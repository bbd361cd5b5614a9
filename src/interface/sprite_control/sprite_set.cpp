/*
 * Loads pictures by their place in a list of names or from a comma-separated text of paths. A set
 * stores only names, so a picture is requested when a method asks for it and not when the set is
 * built.
 */
#include "interface/sprite_control/sprite_set.h"

#include "platform/engine/resources.h"
#include "platform/text.h"

namespace Nimbra::SpriteControl {

using Platform::Resources;
using Platform::Sprite;

Sprite SpriteSet::At(int index) const {
    return index >= 0 && index < Size() ? Resources::LoadSprite(folder + names[index]) : Sprite();
}

// In a set of three, both -1 and 7 lead to index 2. An empty set gives an empty sprite, since its
// last index is -1.
Sprite SpriteSet::AtOrLast(int index) const { return At(index >= 0 && index < Size() ? index : Size() - 1); }

std::vector<Sprite> SpriteSet::All() const {
    std::vector<Sprite> sprites;
    for (int index = 0; index < Size(); ++index) sprites.push_back(At(index));
    return sprites;
}

std::vector<Sprite> LoadList(std::string_view paths) {
    std::vector<Sprite> sprites;
    for (const auto& path : Platform::Text::Split(paths, ',', Platform::Text::Empties::Remove)) {
        sprites.push_back(Resources::LoadSprite(Platform::Text::Trim(path)));
    }
    return sprites;
}

}  // namespace Nimbra::SpriteControl
