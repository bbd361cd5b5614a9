/*
 * Shows the chosen sound on a button and opens a list to change it. A tap on an item stores its
 * raw name under `PrefKey`, then puts the readable name on the button, closes the list and plays a
 * sample. Text, storage and sample all depend on `PrefKey`, so it has to be set before the items
 * are filled in.
 */
#include "home/ringtone/dropdown.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "home/ringtone/catalogue.h"
#include "home/ringtone/ringtone_kind.h"
#include "platform/stored_settings.h"

namespace Nimbra::Setting::Component {

using Localization::Translation;
using Platform::StoredSettings;
using Platform::Text::Replace;

// Makes a name readable for display; the result is not meant to be stored. "basic_h" becomes the
// text of "general.basic", a space and the text of "name.h".
std::string Dropdown::ConvertSoundFileName(std::string soundFile) {
    constexpr std::pair<const char*, const char*> kWords[]{{"basic", "general.basic"},
                                                           {"clear", "general.bonus"},
                                                           {"default", "general.normal"},
                                                           {"xmas", "general.x_mas"}};
    for (const auto& [word, key] : kWords) soundFile = Replace(soundFile, word, Translation::Get(key));
    // Hyphens become underscores before the codes are looked up, so a code behind a hyphen is
    // found as well.
    soundFile = Replace(Replace(soundFile, "-", "_"), "vip", "VIP");
    for (const std::string code : {"h", "g", "s", "y", "j", "u", "v", "r"}) {
        soundFile = Replace(soundFile, "_" + code, " " + Translation::Get("name." + code));
    }
    // Comes last because the loop above recognizes a code by the underscore before it.
    return Replace(soundFile, "_", " ");
}

void Dropdown::Start() {
    mainButton.OnClick([list = scrollRect] { list.Show(); });
    SetMainText({});
}

void Dropdown::SetDropdownItems(const std::vector<std::string>& items, Player audioSource) {
    for (const auto& item : items) AddChild(item, audioSource);
    if (StoredSettings::GetString(PrefKey).empty()) {
        const auto kind = RingtoneKind::Of(PrefKey);
        // Writing the standard sound here means that the next fill finds a stored value, and so
        // neither replaces it nor plays a sample.
        Utility::PlayerPrefs::SetString(PrefKey, kind ? kind->standard : Constants::SETTING::PUSH::DEFAULT_SOUND);
        if (!items.empty()) Present(items.front(), audioSource);
    } else {
        SetMainText({});
    }
    ResizeScrollRect();
}

void Dropdown::SetDropdownItem(const std::string& item, Player audioSource) {
    AddChild(item, audioSource);
    ResizeScrollRect();
}

void Dropdown::SetMainText(const std::string& default_sound) {
    // With nothing stored, the button shows the given default, which is blank when the argument is
    // empty.
    mainButton.SetText(ConvertSoundFileName(StoredSettings::GetString(PrefKey, default_sound)));
}

void Dropdown::AddChild(const std::string& soundFile, Player audioSource) {
    const auto item = Platform::Object::Instantiate("Setting/DropdownItem", scrollContent).As<Platform::Button>();
    item.SetText(ConvertSoundFileName(soundFile));
    // The action keeps its own copies of the name and the player, because it runs long after the
    // caller's arguments are gone.
    item.SetAction(Guard([this, soundFile, audioSource] {
        Utility::PlayerPrefs::SetString(PrefKey, soundFile);
        Present(soundFile, audioSource);
    }));
    children.push_back(item);
}

void Dropdown::Present(const std::string& soundFile, Player audioSource) {
    mainButton.SetText(ConvertSoundFileName(soundFile));
    scrollRect.Hide();
    RingtoneKind::PlaySample(PrefKey, soundFile, audioSource);
}

}  // namespace Nimbra::Setting::Component

NIMBRA_COMPONENT(Nimbra::Setting::Component::Dropdown)
