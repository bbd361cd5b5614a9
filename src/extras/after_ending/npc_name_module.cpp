/*
 * Fills in the icon and the name for a type's code, the name from the translation under
 * "after_ending.type."; each setter returns the module so that calls can be chained.
 */
#include "extras/after_ending/npc_name_module.h"

#include "foundation/localization/translation.h"
#include "interface/sprite_control/photo_album.h"

namespace Nimbra::AfterEnding::Component {

NpcNameModule& NpcNameModule::SetLabelImage(const std::string& type) {
    labelImage.SetSprite(SpriteControl::PhotoAlbum::GetNpcTypeSprite(type));
    return *this;
}

NpcNameModule& NpcNameModule::SetTypeText(const std::string& type) {
    typeText.SetText(Localization::Translation::Get("after_ending.type." + type));
    return *this;
}

}  // namespace Nimbra::AfterEnding::Component

NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::NpcNameModule)
