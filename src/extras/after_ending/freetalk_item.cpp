/*
 * Dresses the row of one free talk and answers its click: an open talk is loaded by its name, a
 * closed one brings up a popup with its notice.
 */
#include "extras/after_ending/freetalk_item.h"

#include "extras/after_ending/free_talks.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"

namespace Nimbra::AfterEnding::Component {

void FreetalkItem::Initialize(const std::string& npcType, bool canEnter) {
    TalkType = npcType;
    // A virtual call, so a derived row can bring its own title; a later SetTitle still replaces
    // it.
    SetTitle(GetFreeTalkName(TalkType));
    Self().Set("christmas", Control::Special::IsChristmasRoute(TalkType));
    Self().Set("locked", !canEnter);
    // The click keeps the answer given here, so a talk opened later needs a new Initialize.
    button.SetAction(Guard([this, canEnter] { OnClick(canEnter); }));
}

std::string FreetalkItem::GetFreeTalkName(const std::string& ftType) const { return FreeTalks::TitleOf(ftType); }

void FreetalkItem::OnClick(bool canEnter) const {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_HARP_DUO_MID);
    if (canEnter) return Control::Level::LoadFreeTalkScene(TalkType);
    const std::string notice = FreeTalks::NoticeKeyOf(TalkType);
    // Without a notice, a closed talk gives only the sound.
    if (!notice.empty()) Control::UserInterface::ShowPopup(Localization::Translation::Get(notice));
}

}  // namespace Nimbra::AfterEnding::Component

NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::FreetalkItem)
