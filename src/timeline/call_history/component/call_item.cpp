/*
 * Wires a row's replay button: a tap plays a chime and places the call again from the record's
 * script, section and participant.
 */
#include "timeline/call_history/component/call_item.h"

#include "foundation/config/constants.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/audio.h"
#include "progress/cloud/save/phone_call.h"
#include "script_engine/phone/outgoing_call.h"

namespace Nimbra::CallHistory::Component {

void CallItem::OfferReplay(const Record& record, const char* returnScene) {
    // The captured shared pointer keeps the record alive; `returnScene` is a bare pointer, so its
    // text must outlive the button's action.
    replayButton.SetAction([record, returnScene] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_HI);
        std::make_shared<Phone::OutgoingCall>(record->Script, record->Section, record->Participant,
                                              Phone::CallbackStatus::OnTime)
            ->PlaceCall(record, Control::LoadingSteps::GoTo(returnScene, true), true);
    });
}

}  // namespace Nimbra::CallHistory::Component
