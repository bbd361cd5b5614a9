/*
 * Builds the list of sounds for one alert each time it is initialized and drops it when disabled,
 * so the same popup can serve another key. The stored setting is the single record of the choice:
 * a tap writes it, plays the sample and then has the rows read it back to move the mark.
 */
#include "home/ringtone/ringtone_select_popup.h"

#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "home/ringtone/ringtone_kind.h"
#include "home/ringtone/ringtone_sections.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"

namespace Nimbra::Setting::Component {

using Platform::StoredSettings;

/// One sound of the list.
class RingtoneButton : public Platform::Component {
public:
    void Setup(const std::string& identifier, const std::string& text, Platform::Action listener) {
        // The raw sound name, which is compared with the stored setting. The button's text is for
        // display and cannot serve for that.
        Identifier = identifier;
        Self().SetName("ringtone_" + identifier);
        const auto button = Self().As<Platform::Button>();
        button.SetText(text);
        button.SetAction(std::move(listener));
    }
    void RefreshToggleState(bool active) { Self().Set("checked", active); }

    std::string Identifier;
};

void RingtoneSelectPopup::Initialize(const std::string& key, Platform::Ref<Platform::AudioSource> player,
                                     Platform::Action closeCallback) {
    // The actions read this member when they run, and `CheckRefresh` reads it below, so it is set
    // before any row is made.
    PrefKey = key;
    audioSource = player;
    closeButton.SetAction(Guard([this, closeCallback] {
        Self().Hide();
        // The stored name is also the one last played, because a tap stores a sound and plays it.
        // Stopping by that name ends a sample that is still running.
        Control::Audio::StopSfx(StoredSettings::GetString(PrefKey));
        closeCallback();
    }));
    if (const auto kind = RingtoneKind::Of(key)) title.SetText(Localization::Translation::Get(kind->titleKey));
    for (const auto& section : RingtoneSections(key)) {
        AddLine(section.heading);
        for (const auto& name : section.names) AddRingtone(name);
    }
    // Waits until the rows exist, as it may need the first of them.
    CheckRefresh();
    ResizeScrollRect();
}

// The two lists share their button rows, so they are emptied together. Otherwise the next refresh
// would reach rows of the previous list.
void RingtoneSelectPopup::OnDisable() {
    ClearChildren();
    LingtoneButtonList.clear();
}

void RingtoneSelectPopup::AddLine(const std::string& listName) {
    // Headings go into `children` alone, which keeps them out of the search for the chosen sound.
    children.push_back(Platform::Object::Instantiate("Setting/RingtoneHeading", scrollContent));
    children.back().As<Platform::Label>().SetText(listName);
}

void RingtoneSelectPopup::AddRingtone(const std::string& name) {
    const auto row = Platform::Instantiate<RingtoneButton>("Setting/RingtoneButton", scrollContent);
    row->Setup(name, Platform::Text::Trim(Control::UserInterface::ConvertSoundFileName(name)), Guard([this, name] {
                   Utility::PlayerPrefs::SetString(PrefKey, name);
                   RingtoneKind::PlaySample(PrefKey, name, audioSource);
                   CheckRefresh();
               }));
    children.push_back(row->Self());
    LingtoneButtonList.push_back(row);
}

void RingtoneSelectPopup::CheckRefresh() {
    const std::string stored = StoredSettings::GetString(PrefKey);
    // Every list begins with its standard sound.
    const std::string chosen = stored.empty() ? LingtoneButtonList.front()->Identifier : stored;
    for (const auto& row : LingtoneButtonList) row->RefreshToggleState(row->Identifier == chosen);
}

}  // namespace Nimbra::Setting::Component

NIMBRA_COMPONENT(Nimbra::Setting::Component::RingtoneButton)
NIMBRA_COMPONENT(Nimbra::Setting::Component::RingtoneSelectPopup)
