/*
 * Puts up the notices of the interface: a popup is created from its resource path, filled with
 * text or a picture, and given the callbacks that its buttons or its closing will run. These calls
 * do not wait for the player, so control comes back to the caller later through those callbacks.
 * The content notices form a chain in which closing one leads to the check for the next, and the
 * caller's callback ends the chain. Plain messages and the help choice go through the shared
 * ShowPopupOK and ShowSelectPopup.
 */
#include "interface/control/user_interface.h"

#include <span>

#include "extras/event/birth_event_popup.h"
#include "extras/event/image_popup.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "home/donation/donation_modal_popup.h"
#include "home/donation/ui_donation.h"
#include "interface/component/update_notice.h"
#include "interface/control/placement.h"
#include "interface/ui/content_notice_popup.h"
#include "interface/ui/event_image_popup.h"
#include "interface/ui/event_notice_popup.h"
#include "interface/ui/notice_popup.h"
#include "interface/ui/special_popup.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/login/terms_popup.h"

namespace Nimbra::Control {
namespace {

using namespace UI::Popup;
using Localization::Translation;

// Notices are offered in this order. The array has static storage, which ShowDueNotices depends
// on: its close callbacks hold a span over these entries and run after ShowNoticePop has returned.
constexpr eContetPopupType kNoticeOrder[] = {eContetPopupType::ivrel_after_notice,
                                             eContetPopupType::daltorvane_dlc_notice,
                                             eContetPopupType::tolvek_after_notice, eContetPopupType::nerith_notice};

// Recursion replaces a loop because one popup has to close before the next type is looked at. If
// only the second and fourth types are due, the first is skipped and the second shown; closing it
// skips the third and shows the fourth, and closing that calls done. With nothing due, done runs
// before this call returns.
void ShowDueNotices(std::span<const eContetPopupType> types, const Platform::Action& done) {
    if (types.empty()) return done();
    // Both captures are copies, since the lambda can outlive this call and done arrives by
    // reference.
    const auto next = [types, done] { ShowDueNotices(types.subspan(1), done); };
    // The check is made when this type's turn comes, so it reflects whatever changed while an
    // earlier notice was open.
    if (ContentNoticePopup::NeedShowNotice(types.front())) {
        UserInterface::CreateNoticePop(types.front(), next);
    } else {
        next();
    }
}

}  // namespace

void UserInterface::ShowAdditionalContentsPopup(bool ringtone, bool freetalk, bool afterEnding, bool isDLC,
                                                Action callback) {
    // Two line breaks with a space between them set the entries apart by an empty-looking line.
    // With ringtone and freetalk set, the text runs heading, gap, ringtone line, gap, freetalk
    // line.
    constexpr char kGap[] = "\n \n";
    std::vector<std::string> items;
    if (ringtone) items.push_back(Translation::Get(isDLC ? "unlock.dlc.ringtone" : "unlock.bonus.ringtone"));
    if (freetalk) items.push_back(Translation::Get("unlock.freetalk"));
    if (afterEnding) items.push_back(Translation::Get("unlock.after_ending"));
    ShowPopupOK(Translation::Get("unlock.notice") + kGap + Platform::Text::Join(kGap, items), [callback] {
        // The flag drops before the callback runs, so code started from the callback already sees
        // it as false.
        if (callback) Extra::CanGiveNotice = false;
        callback();
    });
}

void UserInterface::ShowNoticePop(Action closeCallback) { ShowDueNotices(kNoticeOrder, closeCallback); }

void UserInterface::CreateNoticePop(eContetPopupType type, Action closeCallback) {
    MakeInScene<ContentNoticePopup>("UI/ContentNoticePopup")->Setup(type, std::move(closeCallback));
}

void UserInterface::CreateGeneralNoticePopup(const std::string& text, const std::string& key, Action success) {
    MakeInScene<NoticePopup>("UI/NoticePopup")->SetNoticeText(text).SetButtonAction(key, std::move(success));
}

void UserInterface::CreateEventImagePopup(Action action) {
    MakeInScene<EventImagePopup>("General/EventImagePopup")->SetPopup(std::move(action));
}

void UserInterface::ShowAndGetEventPopup(const NoticeData& noticeData, Action closeCallback) {
    MakeRegistered<EventNoticePopup>("UI/EventNoticePopup")->Initalize(noticeData, std::move(closeCallback));
}

void UserInterface::ShowSpecialPopup(const std::string& keyValueString, NotViewCode viewCode, Action callback) {
    const auto popup = MakeRegistered<SpecialPopup>("Special/SpecialPopup");
    popup->SetActionCallback(std::move(callback));
    popup->SetContet(keyValueString);
    popup->SetViewCode(viewCode);
}

void UserInterface::ShowImagePopup(Action success, const Platform::Sprite& picture) {
    MakeRegistered<Event::Popup::ImagePopup>("UI/ImagePopup")->SetImage(picture).SetAction(std::move(success));
}

Platform::Ref<Event::Popup::BirthEventPopup> UserInterface::ShowBirthEventPopup(const std::string& noticeText,
                                                                                const std::string& hourglassCnt,
                                                                                Action confirmAction) {
    auto popup = MakeInScene<Event::Popup::BirthEventPopup>("UI/BirthEventPopup");
    popup->Initialize(noticeText, hourglassCnt).SetButtonAction(std::move(confirmAction));
    return popup;
}

void UserInterface::ShowTermsPopup(Action confirmAction, Action cancelAction) {
    // Terms are created directly under the top canvas and then given their own depth there, in
    // place of the MakeInScene or MakeRegistered route.
    const auto popup = Platform::Instantiate<Login::Popup::TermsPopup>("UI/TermsPopup", DoGetTopCanvas());
    TopCanvas::Place(popup->Self(), TopCanvas::Depth::Terms);
    popup->SetButtons(std::move(confirmAction), std::move(cancelAction));
}

void UserInterface::ShowUpdateNotice(const std::string& message) {
    MakeRegistered<Nimbra::Component::UpdateNotice>("UI/UpdateNotice")->SetText(message);
}

void UserInterface::OpenLinkOrCopy(const std::string& url) {
    // A successful open ends the call. Otherwise the link goes to the clipboard and the player is
    // told so, which leaves a way to reach the page by hand.
    if (Platform::Desktop::OpenUrl(url)) return;
    Platform::Desktop::CopyToClipboard(url);
    ShowPopupOK(Translation::Get("general.link_copied"));
}

void UserInterface::LoadHelpPopup() {
    // The publisher is looked up when the option is pressed, not when the popup is built, so the
    // request goes through whichever one is current then.
    const Action writeToHelpDesk = [] { PublisherManager::Current().csRequest.Send(); };
    ShowSelectPopup(Translation::Get("help.form.title"), {Translation::Get("help.form.option.help_desk")},
                    {writeToHelpDesk});
}

Platform::Ref<DonationModalPopup> UserInterface::ShowDonationModalPopup(
    const std::string& value, const std::string& confirmText, const std::string& cancelText,
    const std::string& countLabel, Action confirmAction, Action cancelAction, bool useLocalizeKey) {
    // The parent is the top panel of the donation interface, so that panel has to be available
    // when this is called.
    auto popup = Platform::Instantiate<DonationModalPopup>("UI/DonationModalPopup",
                                                           UIDonation::GetPanel(UIDonation::PanelKind::Top));
    popup->Initalize(value, std::move(confirmAction), std::move(cancelAction), useLocalizeKey)
        .SetCountLabel(countLabel)
        .SetButtonText(confirmText, cancelText);
    return popup;
}

}  // namespace Nimbra::Control
