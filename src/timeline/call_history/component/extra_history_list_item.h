#pragma once

#include "timeline/call_history/component/call_item.h"

namespace Nimbra::CallHistory::Component {

/// A call of the replay list.
class ExtraHistoryListItem : public CallItem {
public:
    static constexpr char kTemplate[] = "CallHistory/ExtraHistoryListItem";

    ExtraHistoryListItem& SetCharacterImageSprite(const std::string& code);
    ExtraHistoryListItem& SetCharacterNameText(const std::string& text);
    ExtraHistoryListItem& SetStatusImages(const Record& record);
    /// The call's title, in which "{0}" stands for the player.
    ExtraHistoryListItem& SetCallNameText(const std::string& text);
    ExtraHistoryListItem& SetReplayButtonInteractibility(const Record& record);
};

}  // namespace Nimbra::CallHistory::Component
