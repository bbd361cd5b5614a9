/*
 * Shows a text with a confirm button that, if the box is ticked, stores the player's choice before
 * it calls back and closes.
 */
#include "interface/ui/notice_popup.h"

#include "foundation/utility/player_prefs.h"
#include "progress/cloud/manager.h"

namespace Nimbra::UI::Popup {

NoticePopup& NoticePopup::SetNoticeText(const std::string& text) {
    _noticeText.SetText(text);
    return *this;
}

NoticePopup& NoticePopup::SetButtonAction(const std::string& key, Platform::Action success) {
    _confirmButton.SetAction(Guard([this, key, success] {
        const std::string userId = Cloud::Manager::GetUserId();
        // With no user id the key would end in a bare underscore and belong to nobody, so the
        // choice is not stored.
        if (_checkToggle.IsOn() && !userId.empty()) Nimbra::Utility::PlayerPrefs::SetInt(key + "_" + userId, 1);
        success();
        Destroy();
    }));
    return *this;
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::NoticePopup)
