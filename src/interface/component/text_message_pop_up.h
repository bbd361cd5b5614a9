#pragma once

#include <string>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// The banner of a text message that arrives during play. It closes itself after a few seconds.
class TextMessagePopUp : public BaseTransitory {
public:
    void Awake() override;

    TextMessagePopUp& SetFromText(const std::string& npc);
    /// Whether the banner shows that sender.
    bool GetFromText(const std::string& npc) const;
    TextMessagePopUp& SetPreviewText(const std::string& preview);
    TextMessagePopUp& SetNpcImage(const std::string& npc);
    /// Where leaving the screen would be wrong, the button only closes the banner.
    TextMessagePopUp& SetGoToButtonAction(Platform::Action action);
    void RestartDisplayTime();

    /// Banners stack in rows, from the top.
    int Row() const { return Self().Get("row").AsInt(); }
    void SetRow(int row) { Self().Set("row", row); }

private:
    Platform::Button goToMessageButton{this, "goToMessageButton"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Label previewText{this, "previewText"};
    Platform::Image npcImage{this, "npcImage"};
    Platform::Label fromText{this, "fromText"};
};

}  // namespace Nimbra::Component::Transitory
