/*
 * Fills and wires the banner of a text message. The setters return the banner so that calls can be
 * chained, and an unknown sender or a missing picture leaves the template's content as it was. One
 * test of the current screen decides both the main button's label and what a press does.
 */
#include "interface/component/text_message_pop_up.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/component/self_destruction.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "platform/text.h"

namespace Nimbra::Component::Transitory {
namespace {

namespace SFX = Constants::AUDIO::SFX;
namespace Text = Platform::Text;
using Localization::Translation;

constexpr int kPreviewLength = 50;

bool IsSender(const std::string& npc) { return Constants::NAMES::SHORT_TO_NAME_MAP.contains(npc); }

// Awake and SetGoToButtonAction both rely on this test, so the label and the behaviour of the main
// button change together.
bool MayLeaveScreen() {
    const std::string& scene = Platform::Scenes::ActiveName();
    return scene != Constants::LEVELS::DIALOGUE && scene != Constants::LEVELS::VISUAL_NOVEL &&
           !Control::UserInterface::softLoadingViewing && !Control::UserInterface::updateLoadingViewing;
}

}  // namespace

void TextMessagePopUp::Awake() {
    goToMessageButton.SetText(Translation::Get(MayLeaveScreen() ? "textmessage.go_to_message" : "general.confirm"));
    CloseOnClick(closeButton, SFX::DIGI_CHAR);
}

TextMessagePopUp& TextMessagePopUp::SetFromText(const std::string& npc) {
    if (IsSender(npc)) fromText.SetText(Translation::GetFormat("textmessage.from", Translation::Get("name." + npc)));
    return *this;
}

// The banner keeps no sender id, so the translated name is looked for in the label that
// SetFromText wrote. An unknown id gives false.
bool TextMessagePopUp::GetFromText(const std::string& npc) const {
    return IsSender(npc) && !fromText.Text().empty() &&
           Text::Contains(fromText.Text(), Translation::Get("name." + npc));
}

TextMessagePopUp& TextMessagePopUp::SetPreviewText(const std::string& preview) {
    // A text of 50 characters is shown whole; one of 51 keeps its first 49 and gains three dots.
    const bool fits = Text::Length(preview) <= kPreviewLength;
    previewText.SetText(fits ? preview : Text::Substring(preview, 0, kPreviewLength - 1) + "...");
    return *this;
}

TextMessagePopUp& TextMessagePopUp::SetNpcImage(const std::string& npc) {
    if (npc.empty()) return *this;
    if (const auto picture = SpriteControl::General::ResolveNpcSprite(Text::ToLower(Text::Trim(npc)))) {
        npcImage.SetSprite(picture);
    }
    return *this;
}

TextMessagePopUp& TextMessagePopUp::SetGoToButtonAction(Platform::Action action) {
    if (MayLeaveScreen()) {
        goToMessageButton.SetAction([] { Control::Audio::StartSfx(SFX::DIGI_CHIME_DROP); });
        // During a call there is nowhere to go: the banner stays until its time is up or it is closed.
        if (action) goToMessageButton.OnClick(std::move(action));
    } else {
        // The main button now does the closing, so a second close button would be redundant.
        // `action` is dropped here.
        closeButton.Hide();
        CloseOnClick(goToMessageButton, SFX::DIGI_CHIME_DROP);
    }
    return *this;
}

// The banner's object must carry a SelfDestruction component, because the result is used without a
// test.
void TextMessagePopUp::RestartDisplayTime() { Self().GetComponent<SelfDestruction>()->Restart(); }

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::TextMessagePopUp)
