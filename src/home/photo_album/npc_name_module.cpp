/*
 * Labels an album with its icon, translated name and number of open pictures, both on the
 * overview's covers and on the album's own page.
 */
#include "home/photo_album/npc_name_module.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/sprite_control/photo_album.h"

namespace Nimbra::PhotoAlbum::Component {

int NpcNameModule::CountOpen(const std::vector<int>& statuses) {
    // Whatever is not LOCKED counts as open, whether new or already seen: five statuses with two
    // locked give 3. An empty list gives 0.
    return static_cast<int>(std::ssize(statuses) -
                            std::ranges::count(statuses, Constants::PHOTO_ALBUM::STATUS::LOCKED));
}

void NpcNameModule::SetDataFromCloudPhotos(const std::vector<int>& statuses, const std::string& code) {
    labelImage.SetSprite(SpriteControl::PhotoAlbum::GetNpcTypeSprite(code));
    nameText.SetText(Platform::Text::Format("{0} ({1})", Localization::Translation::Get("photoalbum.type." + code),
                                            CountOpen(statuses)));
}

}  // namespace Nimbra::PhotoAlbum::Component

NIMBRA_COMPONENT(Nimbra::PhotoAlbum::Component::NpcNameModule)
