/*
 * Sets up one answer button: its place in the panel, its text and what a click does. Init must
 * come before SetClickActionFromSelect, which copies the panel reference into the click action.
 */
#include "script_engine/chat/component/choice.h"

#include "foundation/config/audio_constants.h"
#include "interface/component/choice_panel.h"
#include "interface/control/audio.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/chat/command/foundation/select.h"

namespace Nimbra::Chat::Component {

using Command::Controller::Arbiter;

void Choice::Init(const Panel& panel) {
    choicePanel = panel;
    Self().SetParent(panel->RootChoiceButtons());
}

// The label's own font size goes into the formatting, so sized marks follow the template.
void Choice::SetText(const std::string& text) {
    const auto shown = Arbiter::MessengerController ? Command::Controller::General::InsertUsernameAndRichText(text)
                                                    : Command::Fiddler::Basic::InsertUsernameIntoRichText(text);
    choiceText.SetText(Command::Fiddler::RichText::FormatWithSize(shown, choiceText.FontSize()));
}

void Choice::SetClickActionFromSelect(const std::shared_ptr<Command::Foundation::Select>& select) {
    // Stays set from the moment the button is prepared until its answer has been chosen. The click
    // tests Current again, since the controller may have changed by then.
    if (Arbiter::Current) Arbiter::Current->Config.AutoPlaySelect = true;
    Self().Set("selectIndex", select->Index);
    choiceButton.SetAction([select, panel = choicePanel] {
        // The panel lives until the end of the frame, but must not take a second answer.
        if (panel) panel->Self().Hide();
        select->Choose();
        if (Arbiter::Current) Arbiter::Current->Config.AutoPlaySelect = false;
        Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_KALIMBA_CHORD_DOWN);
        if (panel) panel->CloseDown();
    });
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::Choice)
