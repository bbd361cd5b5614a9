/*
 * Declares the history row, which adds a missed-call icon and a call button to what CallItem
 * provides.
 */
#pragma once

#include "timeline/call_history/component/call_item.h"

namespace Nimbra::CallHistory::Component {

/// A call that was answered, missed or made.
class HistoryListItem : public CallItem {
public:
    static constexpr char kTemplate[] = "CallHistory/HistoryListItem";

    HistoryListItem& SetCharacterImageSprite(const std::string& code);
    HistoryListItem& SetCharacterNameText(const std::string& text);
    HistoryListItem& SetStatusImages(const Record& record);
    // Takes the time as saved text, not as a formatted label.
    HistoryListItem& SetCallTimeText(const std::string& storedTime);
    HistoryListItem& SetReplayButtonInteractibility(const Record& record);
    // Hides the button for two reserved codes, UNKNOWN and NERITH.
    HistoryListItem& SetCallButtonInteractibility(const std::string& code);

private:
    Platform::Object missingStatusImage{this, "missingStatusImage"};
    Platform::Button callButton{this, "callButton"};
};

}  // namespace Nimbra::CallHistory::Component
