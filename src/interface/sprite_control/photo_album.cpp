/*
 * Finds the icon for a photo album or after-ending type by going through one fixed table of names
 * and paths, then loads it on each call.
 */
#include "interface/sprite_control/photo_album.h"

#include "foundation/config/constants.h"
#include "platform/engine/resources.h"
#include "platform/text.h"

namespace Nimbra::SpriteControl {

Platform::Sprite PhotoAlbum::GetNpcTypeSprite(const std::string& type) {
    namespace Album = Constants::PHOTO_ALBUM::TYPE;
    namespace Ending = Constants::AFTER_ENDING::TYPE;
    // Album and ending types share the table, and the first matching name wins. Different types
    // may share a path: COMMON and SECRET2 both show the common emblem.
    static constexpr std::pair<const char*, const char*> kIcons[] = {
        {Album::TORVANE, "Portraits/h"},          {Album::DRAV, "Portraits/g"},
        {Album::CORVIN, "Portraits/s"},           {Album::PELLARO, "Portraits/y"},
        {Album::MIRELKA, "Portraits/j"},          {Album::TOLVEK, "Portraits/v"},
        {Ending::SECRET1, "Emblems/april_fools"}, {Ending::SECRET2, "Emblems/common"},
        {Album::COMMON, "Emblems/common"},        {Album::SPF, "Emblems/april_fools"},
        {Album::UNKNOWN, "Portraits/u"},          {Album::SOREL, "Portraits/x"},
        {Album::EVENT, "Emblems/event"},          {Album::NERITHBEHIND, "Portraits/r"},
    };
    for (const auto& [name, path] : kIcons) {
        // Case does not matter in the type, but the whole name has to match; a longer text that
        // merely contains it finds nothing.
        if (Platform::Text::EqualsIgnoreCase(type, name)) return Platform::Resources::LoadSprite(path);
    }
    return {};
}

}  // namespace Nimbra::SpriteControl
