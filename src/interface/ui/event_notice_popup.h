#pragma once

#include "interface/ui/notice_data.h"
#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// A server's notice, which the player can hide for the rest of the day.
class EventNoticePopup : public Platform::Component {
public:
    static bool CanSeeNoticePop(const NoticeData& noticeData);
    void Initalize(const NoticeData& noticeData, Platform::Action closeCallback);

private:
    Platform::Label titleText{this, "titleText"};
    Platform::Label contentText{this, "contentText"};
    Platform::Button confirmButton{this, "confirmButton"};
    Platform::Toggle todayToggle{this, "todayToggle"};
};

}  // namespace Nimbra::UI::Popup
