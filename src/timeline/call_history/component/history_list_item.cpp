/*
 * Fills one row of the call history from a saved call, including its time and a button that calls
 * the character back. The setters write to widgets of this class and of CallItem and return the
 * row for chaining.
 */
#include "timeline/call_history/component/history_list_item.h"

#include "foundation/config/constants.h"
#include "platform/clock.h"
#include "progress/cloud/save/phone_call.h"
#include "script_engine/phone/outgoing_call.h"
#include "script_engine/phone/portrait.h"

namespace Nimbra::CallHistory::Component {

HistoryListItem& HistoryListItem::SetCharacterImageSprite(const std::string& code) {
    Phone::ShowPortrait(characterImage, code);
    return *this;
}

HistoryListItem& HistoryListItem::SetCharacterNameText(const std::string& text) {
    characterNameText.SetText(text);
    return *this;
}

HistoryListItem& HistoryListItem::SetStatusImages(const Record& record) {
    const bool incoming = record->Direction == Cloud::Save::CallDirection::Incoming;
    // A missed incoming call gives up the incoming icon, so the missed icon stands alone.
    incomingStatusImage.SetActive(incoming && !record->Missed());
    outgoingStatusImage.SetActive(!incoming);
    missingStatusImage.SetActive(record->Missed());
    return *this;
}

HistoryListItem& HistoryListItem::SetCallTimeText(const std::string& storedTime) {
    // Text that cannot be parsed shows the current local time instead of failing.
    const auto time = Platform::DateTime::Parse(storedTime).value_or(Platform::Clock::LocalNow());
    callTime.SetText(Platform::Text::ToLower(time.Format("tt hh:mm, dd/MM")));
    return *this;
}

HistoryListItem& HistoryListItem::SetReplayButtonInteractibility(const Record& record) {
    replayButton.SetInteractable(!record->Missed());
    OfferReplay(record, Constants::LEVELS::CALL_HISTORY);
    return *this;
}

HistoryListItem& HistoryListItem::SetCallButtonInteractibility(const std::string& code) {
    callButton.SetActive(code != Constants::NAMES::UNKNOWN && code != Constants::NAMES::NERITH);
    // The code is captured by value, because the click comes long after the reference parameter
    // has gone.
    callButton.SetAction([code] { Phone::OutgoingCall::MakeCall(code); });
    return *this;
}

}  // namespace Nimbra::CallHistory::Component

NIMBRA_COMPONENT(Nimbra::CallHistory::Component::HistoryListItem)
