/*
 * Fills one row of the replay list from a saved call. Each setter writes to widgets inherited from
 * CallItem and returns the row, so the calls can be chained.
 */
#include "timeline/call_history/component/extra_history_list_item.h"

#include "foundation/config/constants.h"
#include "progress/cloud/save/phone_call.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/phone/portrait.h"

namespace Nimbra::CallHistory::Component {

ExtraHistoryListItem& ExtraHistoryListItem::SetCharacterImageSprite(const std::string& code) {
    Phone::ShowPortrait(characterImage, code);
    return *this;
}

ExtraHistoryListItem& ExtraHistoryListItem::SetCharacterNameText(const std::string& text) {
    characterNameText.SetText(text);
    return *this;
}

ExtraHistoryListItem& ExtraHistoryListItem::SetStatusImages(const Record& record) {
    const bool incoming = record->Direction == Cloud::Save::CallDirection::Incoming;
    incomingStatusImage.SetActive(incoming);
    // Any direction other than Incoming counts as outgoing, so exactly one of the two icons shows.
    outgoingStatusImage.SetActive(!incoming);
    return *this;
}

ExtraHistoryListItem& ExtraHistoryListItem::SetCallNameText(const std::string& text) {
    // The title goes into the inherited callTime label: this row shows a title where
    // HistoryListItem shows the time of the call.
    callTime.SetText(Chat::Command::Fiddler::Basic::InsertUsername(text));
    return *this;
}

ExtraHistoryListItem& ExtraHistoryListItem::SetReplayButtonInteractibility(const Record& record) {
    OfferReplay(record, Constants::LEVELS::EXTRA_CALL_HISTORY_LIST);
    return *this;
}

}  // namespace Nimbra::CallHistory::Component

NIMBRA_COMPONENT(Nimbra::CallHistory::Component::ExtraHistoryListItem)
