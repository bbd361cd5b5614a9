/*
 * Fills the card of one guest and opens the bonus scene from it. Callers chain Init, the setters
 * and ShowObject, with Comments filled beforehand. SetDescriptionText looks up the guest's entry
 * and, for a guest who has attended, also stores the name, party line and voice number that the
 * bonus scene reads when it is enabled.
 */
#include "guests/guest_list/component/guest_detail.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"
#include "platform/text.h"
#include "progress/cloud/save/life_time_guest.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::GuestList::Component {
namespace {

namespace Text = Platform::Text;
namespace SFX = Constants::AUDIO::SFX;
using Localization::Translation;
using Platform::Tween;

enum Field { kDescription, kPersonalInformation, kPartyLine, kFieldCount };
constexpr float kFadeSeconds = 0.5f;

}  // namespace

GuestDetail& GuestDetail::Init() {
    LockDescriptionText.SetText(Translation::Get("general_guest_lock_notice"));
    closeButton.SetAction(Guard([this] {
        Control::Audio::StartSfx(SFX::DIGI_CHAR);
        descriptionText.SetText("");
        descriptionAdditoryText.SetText("");
        Self().Hide();
    }));
    return *this;
}

GuestDetail& GuestDetail::SetNpcImage(const Platform::Sprite& sprite) {
    npcImage.SetSprite(sprite);
    return *this;
}

void GuestDetail::SetUnlocked(bool unlocked) {
    LockImage.SetActive(!unlocked);
    bonusButton.SetInteractable(unlocked);
    AdditoryTitle.SetActive(unlocked);
}

GuestDetail& GuestDetail::SetDescriptionText(const std::string& guestName, int state) {
    // The card is reused, so it is locked first; both early returns below then leave it locked,
    // whatever the last guest had opened.
    SetUnlocked(false);
    npcNameText.SetText("<b><size=130%>@" + guestName + "</size></b>\n");
    npcName = Text::ToLower(guestName);
    AdditoryTitle.SetText(Translation::Get("general.personal_info"));
    const std::string language = Localization::Locality::GetLanguage();
    descriptionAdditoryText.SetCharacterSpacing(0);
    descriptionAdditoryText.SetLineSpacing(language == "ko-KR" || language == "zh-TW" ? 0 : -10);

    // Comments is keyed from 1 and the guest index starts at 0, so index 4 reads entry 5.
    const int number = Config::Arbiter::GetGuestIndexByName(guestName) + 1;
    if (!Comments.contains(number)) return *this;
    auto fields = Text::Split(Comments.at(number), '\\');
    // Makes the three reads below valid for any entry: a short one is padded with empty strings,
    // so "A\B" has an empty party line, and surplus fields are dropped.
    fields.resize(kFieldCount);
    descriptionText.SetText(fields[kDescription]);
    // A guest who is unlocked but has not attended shows the description alone.
    if (state != Cloud::Save::LifeTimeGuest::ATTENDED) return *this;

    SetUnlocked(true);
    descriptionAdditoryText.SetText(fields[kPersonalInformation]);
    npcComment = fields[kPartyLine];
    npcVoiceIndex = number;
    BonusButtonAddListener();
    return *this;
}

GuestDetail& GuestDetail::ShowObject() {
    Self().Show();
    return *this;
}

void GuestDetail::BonusButtonAddListener() {
    bonusButton.SetAction(Guard([this] {
        fadeImage.Show();
        Control::Audio::StartSfx(SFX::DIGI_CHIME_ECHO);
        Tween::Fade(fadeImage, 1, kFadeSeconds);
        StartRoutine(FadeIn());
    }));
}

Platform::Routine GuestDetail::FadeIn() {
    // Waits until the cover is opaque, so that the scene appears behind it and is then revealed.
    co_await Platform::Seconds(kFadeSeconds);
    bnsVN.Show();
    Tween::Fade(fadeImage, 0, kFadeSeconds);
    co_await Platform::Seconds(kFadeSeconds);
    fadeImage.Hide();
}

}  // namespace Nimbra::GuestList::Component

NIMBRA_COMPONENT(Nimbra::GuestList::Component::GuestDetail)
