/*
 * Opens the dialogs of the interface and decides when, where and with which buttons they appear.
 * General messages pass through ShowPopup, whose popup is held under the ModalPopup kind;
 * ShowNoticeAfterPopup looks up that same kind to queue behind an open one. Work that has to wait,
 * for a chat to end or for a text to settle, is handed to the main thread as a coroutine and reads
 * the active scene only after waiting. An incoming text then either reloads the screen being read
 * or becomes a banner, one row for each sender.
 */
#include "interface/control/user_interface.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/component/daltorvane_buy_modal_popup.h"
#include "interface/component/input_popup.h"
#include "interface/component/ivrel_buy_modal_popup.h"
#include "interface/component/modal_popup.h"
#include "interface/component/modal_popup_any_way_is_not_view.h"
#include "interface/component/sale_price_popup.h"
#include "interface/component/select_popup.h"
#include "interface/component/text_message_pop_up.h"
#include "interface/component/view_image_modal.h"
#include "interface/control/placement.h"
#include "interface/control/web_view_popup.h"
#include "interface/layout/tray.h"
#include "interface/ui/heart_change_popup.h"
#include "platform/files.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/text_message.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"

namespace Nimbra::Control {
namespace {

using namespace Nimbra::Component::Transitory;
using Localization::Translation;
using Nimbra::Component::InputPopup;
using Platform::Object;
using Platform::Text::EqualsIgnoreCase;

constexpr char kStandardPopup[] = "UI/ModalPopup";
/// How long after a text's time its notice is shown.
constexpr float kTextSettleSeconds = 0.05f;

// An empty string counts as "not given", so a caller cannot ask for a blank label through this
// helper. Code that wants no label passes an empty string straight to SetMessage, as
// ShowRetryPopup does.
std::string TextOr(const std::string& text, const char* fallbackKey) {
    return text.empty() ? Translation::Get(fallbackKey) : text;
}

/// The open thread is the one that a text of this sender goes on: its newest.
bool IsReadingThreadOf(const std::string& npc) {
    // The null test on the open thread matters: without it, no open thread and no thread found for
    // the sender would compare as equal and pass for a match.
    const auto thread = Cloud::Manager::GetCurrentTextMessage();
    return EqualsIgnoreCase(Level::ActiveScene(), Constants::LEVELS::TEXT_MESSAGE) && thread &&
           thread == Cloud::SubManager::TextMessageScriptSystem::FindTextByNpc(Cloud::Manager::Player, npc);
}

// Fills new and existing banners alike, so a repeated text replaces the preview and the jump
// action together. An empty goTo leaves the banner without a jump.
void SetFadeNotice(TextMessagePopUp& banner, const std::string& npc, const std::string& preview,
                   const Platform::Action& goTo) {
    banner.SetFromText(npc).SetNpcImage(npc).SetPreviewText(preview).SetGoToButtonAction(goTo);
}

}  // namespace

// The popup comes from Reuse under one shared kind, so a returned reference should not be taken as
// belonging to this message for good: a later ShowPopup call asks for the same kind.
UserInterface::ModalPopupRef UserInterface::ShowPopup(const std::string& message, const PopupOptions& options) {
    auto popup = Reuse<ModalPopup>(kStandardPopup, InterfaceKind::ModalPopup, TopCanvas::Depth::Popup);
    // Init comes first and Open last, with all settings in between, so the popup opens fully
    // configured. A gift hides the cancel button even when cancelHide is false: isGift true and
    // cancelHide false still give true.
    popup->Init()
        .SetMessage(message, TextOr(options.okText, "general.okay"), TextOr(options.cancelText, "general.cancle"))
        .SetAutoFontSize(options.minFontSize, options.maxFontSize)
        .SetButtonActions({.okEvent = options.okEvent,
                           .cancelEvent = options.cancelEvent,
                           .cancelHide = options.isGift || options.cancelHide,
                           .okDisable = options.okDisable})
        .SetHourglassAmount(options.buyAmount, options.isHourglass, options.isGift, options.originbuyAmount)
        .SetGift(options.isGift)
        .Open();
    return popup;
}

// Hiding cancel leaves the player one answer, which suits messages that only need to be
// acknowledged. Use ShowPopup with its options where a refusal must be possible.
UserInterface::ModalPopupRef UserInterface::ShowPopupOK(const std::string& message, Action okEvent) {
    return ShowPopup(message, {.okEvent = std::move(okEvent), .cancelHide = true});
}

void UserInterface::ShowNoticeAfterPopup(const std::string& message) {
    const auto open = GetActiveInterface<ModalPopup>(InterfaceKind::ModalPopup);
    // A popup that is still registered but inactive is not on screen, so it counts as closed and
    // the message is shown right away.
    if (!open || !open->Self().IsActiveSelf()) {
        ShowPopupOK(message);
        return;
    }
    // On closing, the whole check runs again instead of showing the message directly. If another
    // modal popup is open by then, the message waits for that one as well and does not take its
    // place.
    open->AfterClosing([message] { ShowNoticeAfterPopup(message); });
}

void UserInterface::ShowPopupAfterChat(const std::string& message) {
    Threading::MainThread::EnqueueCoroutine(ShowPopupOnceChatEnds(message));
}

// The message is taken by value because the coroutine goes on after the caller has returned; a
// reference could point to a string that is already gone.
Platform::Routine UserInterface::ShowPopupOnceChatEnds(std::string message) {
    // The call is placed from the chat's scene, which it leaves only once its voice and its history have come.
    co_await Platform::UntilEvent([] {
        // The scene is read afresh at each check. Moving from the dialogue to a phone call, or
        // back, therefore keeps the wait going, and the popup comes once the active scene is
        // neither of them. There is no time limit.
        const std::string scene = Level::ActiveScene();
        return !EqualsIgnoreCase(scene, Constants::LEVELS::DIALOGUE) &&
               !EqualsIgnoreCase(scene, Constants::LEVELS::PHONE_CALL);
    });
    ShowPopup(message);
}

// Unlike ShowPopupOK, this leaves the cancel button in place, so the player can decline.
void UserInterface::ShowPopupGameSettingsUserPermissionNotice(const std::string& message, Action okEvent) {
    ShowPopup(message, {.okEvent = std::move(okEvent)});
}

UserInterface::ModalPopupRef UserInterface::ShowRetryPopup(const std::string& message, Action retryEvent,
                                                           bool showCloseButton) {
    auto popup = Reuse<ModalPopup>("UI/RetryPopup", InterfaceKind::RetryModalPopup, TopCanvas::Depth::Retry);
    // Whatever failed, no try can save while another folder stands where the game's data was: the player learns why.
    const bool replaced = Platform::Files::IsKeptFolderReplaced();
    // When the folder was replaced, only the text changes; the button still runs the caller's
    // retry event. The cancel label is empty, and the close button shows only if the caller asked
    // for it.
    popup->Init()
        .SetMessage(replaced ? Translation::Get("general.save_folder_replaced") : message,
                    Translation::Get("general.okay"), {})
        .SetButtonActions({.okEvent = std::move(retryEvent), .closeHide = !showCloseButton})
        .Open();
    return popup;
}

void UserInterface::ShowModalPopupAnyWayIsNotView(const std::string& message, const std::string& okText,
                                                  const std::string& key, Action onClickOk, bool isHideCancel) {
    // A key already marked as seen skips the popup and runs the action at once, before this call
    // returns. Callers must therefore have everything the action needs ready beforehand.
    if (ModalPopupAnyWayIsNotView::IsSeen(key)) return onClickOk();
    MakeRegistered<ModalPopupAnyWayIsNotView>("UI/ModalPopupAnyWayIsNotView")
        ->Setup(key, message, TextOr(okText, "general.okay"), std::move(onClickOk), isHideCancel);
}

void UserInterface::ShowSelectPopup(const std::string& message, const std::vector<std::string>& texts,
                                    const std::vector<Action>& actions, Action callback, bool showCloseButton) {
    const auto popup = MakeRegistered<SelectPopup>("UI/SelectPopup");
    popup->SetMessage(message).SetButtonActions(texts, actions, callback, showCloseButton);
    TopCanvas::Place(popup->Self(), TopCanvas::Depth::Select);
}

void UserInterface::ShowSalePricePopup(const std::string& title, const std::string& labelText,
                                       const std::string& notice, int previousAmount, int newAmount,
                                       Action confirmAction, Action cancelAction) {
    MakeInScene<SalePricePopup>("UI/SalePricePopup")
        ->Initialize(title, labelText, notice, previousAmount, newAmount)
        .SetButtonAction(std::move(confirmAction), std::move(cancelAction));
}

void UserInterface::ShowIvrelAfterBuyPopup(const std::string& message, int hourGlassAmount, Action onClickOk) {
    MakeRegistered<IvrelBuyModalPopup>("UI/IvrelBuyModalPopup")->Setup(message, hourGlassAmount, std::move(onClickOk));
}

void UserInterface::ShowDaltorvaneDLCBuyPopup(const std::string& message, int hourGlassAmount, Action onClickOk,
                                              bool isShowBannerImage) {
    MakeRegistered<DaltorvaneBuyModalPopup>("UI/DaltorvaneBuyModalPopup")
        ->Setup(message, hourGlassAmount, std::move(onClickOk), isShowBannerImage);
}

// This popup is made separately from the shared one that ShowPopup reuses, so it has its own name
// and destroys itself when dismissed. ShowNoticeAfterPopup has no part in it.
void UserInterface::ShowHourGlassesNeedPop(Action failAction) {
    const auto popup = MakeInScene<ModalPopup>(kStandardPopup);
    // The fail action is queued as soon as the popup is made. It does not wait for the player to
    // press the button, so it must not assume that the popup has been closed.
    Threading::MainThread::EnqueueAction(std::move(failAction));
    // The tray goes back to its standard style before the object is destroyed, and this happens on
    // the OK press, the one button action set here.
    const auto dismiss = [object = popup->Self()] {
        Layout::Tray::SetStyle(Layout::Tray::eStyle::Standard);
        object.Destroy();
    };
    popup->Self().SetName("needHourglassPopup");
    popup->Init()
        .SetMessage(Translation::GetFormat("notice.need.hourglass.text", Constants::ENVIRONMENT::HEART_EXCHANGE_NEEDED),
                    Translation::Get("notice.need.hourglass.nexttime"), {})
        .SetButtonActions({.okEvent = dismiss, .cancelHide = true})
        .SetGift(false)
        .Open();
}

UserInterface::ModalPopupRef UserInterface::ShowHourGlassContentOpenFailPopup() {
    // The soft loading view is dealt with before the failure message goes up, so keep this call
    // first.
    SoftLoadingViewOblirerate();
    return ShowPopupOK(Translation::Get("store.billing.purchase_fail"));
}

Platform::Ref<HeartChangePopup> UserInterface::ShowHeartChangePopupPopup() {
    return MakeInScene<HeartChangePopup>("UI/HeartChangePopup");
}

void UserInterface::ShowWebViewPopup(const std::string& title, const std::string& url, Action callback) {
    if (!url.empty()) MakeRegistered<WebViewPopup>("UI/WebViewPopup")->Show(title, std::move(callback), false);
}

void UserInterface::ShowTextMessagePopup(const std::string& npc, const std::string& preview) {
    // A line shows once its time has passed, and its notice comes at that very time: the screen is read a moment later,
    // so that a list or a thread read again shows the line that the notice is about.
    Threading::MainThread::EnqueueCoroutine(AnnounceText(npc, preview));
}

// Both strings are copies because the coroutine outlives the call that queued it. The screens are
// tried from the most specific to the least: the sender's open thread, then the thread list, then
// a banner over anything else.
Platform::Routine UserInterface::AnnounceText(std::string npc, std::string preview) {
    co_await Platform::Seconds(kTextSettleSeconds);
    // Read after the pause, since the player may have changed screens during it.
    const std::string scene = Level::ActiveScene();
    if (IsReadingThreadOf(npc)) {
        // Loading the same thread again brings in the new line, so no banner is needed.
        Level::LoadTextMessageScene(npc);
        co_return;
    }
    if (EqualsIgnoreCase(scene, Constants::LEVELS::TEXT_MESSAGE_LIST)) {
        Level::LoadTextMessageListScene();
        co_return;
    }
    Action goTo;
    // During a phone call goTo stays empty, so the banner tells of the text but offers no jump
    // that would leave the call.
    if (!EqualsIgnoreCase(scene, Constants::LEVELS::PHONE_CALL)) goTo = [npc] { Level::LoadTextMessageScene(npc); };

    int freeRow = 0;
    // One pass does two jobs: it looks for a banner of this sender and works out the row for a new
    // one.
    for (const auto& object : Registered(InterfaceKind::TextMessage)) {
        const auto banner = object.GetComponent<TextMessagePopUp>();
        if (!banner) continue;
        if (banner->GetFromText(npc)) {
            SetFadeNotice(*banner, npc, preview, goTo);
            // The sender's banner is refreshed in place, and its time starts over so that the new
            // preview gets a full showing.
            banner->RestartDisplayTime();
            co_return;
        }
        // The new row lies below the lowest one in use. Banners on rows 0 and 2 give row 3: the
        // gap at 1 is not filled. With no banners the row is 0.
        freeRow = std::max(freeRow, banner->Row() + 1);
    }
    const auto banner = MakeRegistered<TextMessagePopUp>("UI/TextMessagePopUp", InterfaceKind::TextMessage);
    banner->SetRow(freeRow);
    SetFadeNotice(*banner, npc, preview, goTo);
}

void UserInterface::ShowViewImageModal(const Platform::Sprite& picture, Action closeAction, bool needResizing) {
    const Object pinchSpace = Object::Find("PinchSpace");
    // Without a PinchSpace in the scene, or with a viewer already present, nothing opens and
    // closeAction is not called. Callers cannot count on it running.
    if (!pinchSpace || Object::FindComponent<ViewImageModal>()) return;
    const auto viewer = Platform::Instantiate<ViewImageModal>("UI/ViewImageModal", pinchSpace);
    viewer->SetImage(picture, needResizing).SetCloseButtonAction(std::move(closeAction));
    AddActiveInterface(InterfaceKind::Popup, viewer->Self());
}

// Name entry and password reset share this one popup, so whichever is opened later takes it over.
Platform::Ref<InputPopup> UserInterface::DoGetInputPopup() {
    return Reuse<InputPopup>("UI/InputPopup", InterfaceKind::InputNamePopup, TopCanvas::Depth::Scene);
}

void UserInterface::ShowInputProfileNamePopup(Platform::Callback<std::string> nameUpdateAction) {
    // The parent is set on every opening because the popup may be a reused one, left under a
    // canvas that is no longer the highest.
    DoGetInputPopup()->SetParent(GetHighestOrderCanvas()).OpenProfileName(std::move(nameUpdateAction));
}

void UserInterface::ShowInputResetPasswordPopup() {
    DoGetInputPopup()->SetParent(GetHighestOrderCanvas()).OpenResetPassword();
}

}  // namespace Nimbra::Control
