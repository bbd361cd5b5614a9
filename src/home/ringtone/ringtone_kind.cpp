/*
 * Ties the stored key of an alert to its standard sound, clip folder and title, so that the
 * choosers can work from the key alone.
 */
#include "home/ringtone/ringtone_kind.h"

#include "foundation/config/constants.h"
#include "home/ringtone/catalogue.h"
#include "interface/control/audio.h"

namespace Nimbra::Setting {

namespace Catalogue = Constants::SETTING::PUSH;
namespace Defaults = Constants::SETTING::DEFAULT::PUSH;
namespace Keys = Constants::SETTING::PREFS::PUSH;

// The order is a contract: `RingtoneSections` uses a row's position here as the index into the
// lists of a group. Moving a row means reordering those lists as well.
const std::array<RingtoneKind, 3> RingtoneKind::All{{
    {Keys::MESSAGE_SOUND, Defaults::MESSAGE_SOUND, Catalogue::TEXT_PATH, "setting.text_alarm_sound"},
    {Keys::EMAIL_SOUND, Defaults::EMAIL_SOUND, Catalogue::EMAIL_PATH, "setting.email_alarm_sound"},
    {Keys::PHONE_SOUND, Defaults::PHONE_SOUND, Catalogue::PHONE_PATH, "setting.ringtone_sound"},
}};

// Compares the text of the keys, not their addresses. The result points into `All`, so it stays
// valid and its offset gives the row's position.
const RingtoneKind* RingtoneKind::Of(const std::string& key) {
    for (const auto& kind : All) {
        if (key == kind.key) return &kind;
    }
    return nullptr;
}

void RingtoneKind::PlaySample(const std::string& key, const std::string& name,
                              Platform::Ref<Platform::AudioSource> player) {
    if (const auto kind = Of(key))
        Control::Audio::StartSfx(name, {.path = kind->folder, .local = true, .audioSource = player});
}

}  // namespace Nimbra::Setting
