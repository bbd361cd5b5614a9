#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace Nimbra {

/// The panels and the causes of the donation screen.
class UIDonation : public Platform::Component {
public:
    enum class PanelKind { BackGround, Standard, Top, Popup };

    /// Of the live screen.
    static Platform::Object GetPanel(PanelKind kind);
    /// The key itself when it has no text.
    static std::string TextOf(const std::string& key);
    /// Counts the label up from nothing, within a second.
    static Platform::Routine CountUp(Platform::Label label, int64_t total);

    void Awake() override;
    void OnChangeEvent(bool isOn);

    static inline Platform::Ref<UIDonation> Instance;
    /// Gets the name of the cause that the player picked.
    Platform::Callback<const std::string&> OnChosen;

private:
    Platform::Object BackGroundPanel{this, "background"};
    Platform::Object StandardPanel{this, "StandardPanel"};
    Platform::Object TopPanel{this, "TopPanel"};
    Platform::Object causes{this, "causes"};
    std::vector<Platform::Toggle> arrayToggles;
};

}  // namespace Nimbra
