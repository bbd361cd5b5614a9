/*
 * Serves the donation screen's shared helpers, its panels, texts and counting labels, through one
 * live instance, and turns a switched toggle into the name of the chosen cause for OnChosen.
 */
#include "home/donation/ui_donation.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"

namespace Nimbra {

namespace Text = Platform::Text;

Platform::Object UIDonation::GetPanel(PanelKind kind) {
    if (!Instance) return {};
    if (kind == PanelKind::BackGround) return Instance->BackGroundPanel;
    // Popup has no panel of its own here and gets the standard one.
    return kind == PanelKind::Top ? Instance->TopPanel : Instance->StandardPanel;
}

std::string UIDonation::TextOf(const std::string& key) {
    const std::string text = Localization::Translation::GetOptional(key);
    return text.empty() ? key : text;
}

Platform::Routine UIDonation::CountUp(Platform::Label label, int64_t total) {
    for (float t = Platform::Frame::DeltaTime(); t < 1; t += Platform::Frame::DeltaTime()) {
        label.SetText(Text::ToString(static_cast<float>(total) * t, "N0"));
        co_await Platform::NextFrame();
    }
    // Written from the integer, since the loop stops short of 1 and a float cannot hold large
    // totals exactly.
    label.SetText(Text::ToString(total, "N0"));
}

void UIDonation::Awake() {
    if (Instance) return Destroy();
    Instance = this;
    for (const auto& cause : causes.Children()) {
        const auto toggle = arrayToggles.emplace_back(cause.As<Platform::Toggle>());
        // The size is read after the insertion, so numbering starts at 1: donation.select_01.
        toggle.SetText(TextOf(Text::Format("donation.select_{0:D2}", arrayToggles.size())));
        // Set before the handler is attached, so the preselected first cause does not report
        // itself as a choice.
        toggle.SetOn(arrayToggles.size() == 1);
        toggle.OnChanged(Guard([this](bool isOn) { OnChangeEvent(isOn); }));
    }
}

void UIDonation::OnChangeEvent(bool isOn) {
    const auto chosen = std::ranges::find_if(arrayToggles, &Platform::Toggle::IsOn);
    if (!isOn || chosen == arrayToggles.end()) return;
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    OnChosen(chosen->Name());
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::UIDonation)
