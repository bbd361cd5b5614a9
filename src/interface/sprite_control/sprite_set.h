#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

/// A numbered list of the app's pictures.
class SpriteSet {
public:
    SpriteSet(std::string folder, std::initializer_list<const char*> names) : folder(std::move(folder)), names(names) {}

    /// Absent outside the list.
    Platform::Sprite At(int index) const;
    /// The last picture stands in for every index outside the list.
    Platform::Sprite AtOrLast(int index) const;
    std::vector<Platform::Sprite> All() const;
    int Size() const { return static_cast<int>(names.size()); }

private:
    std::string folder;
    std::vector<const char*> names;
};

/// The pictures of resource paths that are separated by commas.
std::vector<Platform::Sprite> LoadList(std::string_view paths);

/// -1 for a name that the map lacks.
template <class Map>
int IndexIn(const Map& map, const std::string& name) {
    const auto entry = map.find(name);
    return entry == map.end() ? -1 : entry->second;
}

}  // namespace Nimbra::SpriteControl
