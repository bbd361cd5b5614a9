#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interface/component/soft_loading_view.h"
#include "interface/config/interface_kind.h"
#include "interface/control/popup_options.h"
#include "interface/ui/content_popup_type.h"
#include "interface/ui/not_view_code.h"
#include "interface/ui/notice_data.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "script_engine/chat/command/choices.h"

namespace Nimbra {
class HeartChangePopup;
namespace Cloud::Client {
class Player;
}
namespace Cloud::Save {
class LifeTimeChat;
class LifeTimePhone;
}  // namespace Cloud::Save
namespace Component {
class InputPopup;
class ReloadAssetView;
class UpdateView;
}  // namespace Component
namespace Component::Transitory {
class ModalPopup;
class TextMessagePopUp;
}  // namespace Component::Transitory
namespace Event::Popup {
class BirthEventPopup;
}
namespace UI::Popup {
class DonationModalPopup;
}
}  // namespace Nimbra

namespace Nimbra::Control {

class CustomLoadingView;

/// The one UI service of the process: screens show popups, the loading overlay and download views through it.
/// Messages are translated texts, and may hold the game's tags.
class UserInterface : public Platform::Component {
public:
    using InterfaceKind = Config::Structure::InterfaceKind;
    using Action = Platform::Action;
    using ModalPopupRef = Platform::Ref<Nimbra::Component::Transitory::ModalPopup>;
    using OverlayRef = Platform::Ref<Nimbra::Component::SoftLoadingView>;
    using Select = Chat::Command::Foundation::Select;

    void Awake() override;

    static inline Platform::Ref<UserInterface> Instance;
    /// The shows of the loading overlay that have not been closed yet.
    static inline int _RefCount = 0;
    static inline bool softLoadingViewing = false;
    static inline bool updateLoadingViewing = false;

    // Registry and canvases

    static void AddActiveInterface(InterfaceKind kind, const Platform::Object& object);
    /// Finds hidden objects too.
    template <class T>
    static Platform::Ref<T> GetActiveInterface(InterfaceKind kind) {
        for (const auto& object : Registered(kind)) {
            if (auto component = object.GetComponent<T>()) return component;
        }
        return {};
    }
    static Platform::Canvas DoGetTopCanvas();
    /// The scene's uppermost canvas: what is placed on it ends with the scene.
    static Platform::Canvas GetHighestOrderCanvas(bool avoidWorldSpace = false);

    // Loading and download views

    /// Every show wants one `CloseDown`; a scene load closes them all.
    static OverlayRef ShowAndGetSoftLoadingView(const std::string& statusText, bool hideX = false);
    /// Shown or not; null before the first show.
    static OverlayRef GetShownSoftLoadingView();
    /// One counted close, when there is an overlay.
    static void SoftLoadingViewCloseDown();
    /// These two hide the overlay whatever its count.
    static void SoftLoadingViewOblirerate();
    static void SoftLoadingViewClose() { SoftLoadingViewOblirerate(); }
    static void ShowLoadingView(const Cloud::Client::Player& player);
    static Platform::Ref<CustomLoadingView> ShowAndGetCustomLoadingView(const std::string& message,
                                                                        std::optional<float> closeTime = {});
    /// Downloads the list that the caller has prepared in the download-group manager.
    static Platform::Ref<Nimbra::Component::UpdateView> ShowAndGetAssetBundleUpdateView(
        Action successAction, const std::string& specialName = {}, bool noAsk = false);
    static Platform::Ref<Nimbra::Component::ReloadAssetView> ShowAndGetAssetBundleReloadView(
        std::vector<std::string> bundleNames, Action successAction);

    // Standard popups

    /// There is one standard popup: a second call replaces the texts and actions of the first.
    static ModalPopupRef ShowPopup(const std::string& message, const PopupOptions& options = {});
    static ModalPopupRef ShowPopupOK(const std::string& message, Action okEvent = {});
    /// A notice that only tells: shown with OK at once or, where the standard popup is open, once it has closed, so
    /// that it takes no question's place.
    static void ShowNoticeAfterPopup(const std::string& message);
    /// A notice of what a chat brought waits until the chat has gone, and the call that rings after it, whose answer
    /// button it would cover.
    static void ShowPopupAfterChat(const std::string& message);
    /// Opens a link in the browser. Where nothing opens it, its address goes to the clipboard and the player is told.
    static void OpenLinkOrCopy(const std::string& url);
    static void ShowPopupGameSettingsUserPermissionNotice(const std::string& message, Action okEvent);
    static ModalPopupRef ShowRetryPopup(const std::string& message, Action retryEvent, bool showCloseButton = false);
    static void ShowModalPopupAnyWayIsNotView(const std::string& message, const std::string& okText,
                                              const std::string& key, Action onClickOk, bool isHideCancel = false);
    /// `callback` follows the action of whichever item is chosen.
    static void ShowSelectPopup(const std::string& message, const std::vector<std::string>& texts,
                                const std::vector<Action>& actions, Action callback = {}, bool showCloseButton = true);

    // Prices

    static void ShowSalePricePopup(const std::string& title, const std::string& labelText, const std::string& notice,
                                   int previousAmount, int newAmount, Action confirmAction, Action cancelAction = {});
    static void ShowIvrelAfterBuyPopup(const std::string& message, int hourGlassAmount, Action onClickOk);
    static void ShowDaltorvaneDLCBuyPopup(const std::string& message, int hourGlassAmount, Action onClickOk,
                                          bool isShowBannerImage);
    /// `failAction` runs on a following frame, while the popup still shows.
    static void ShowHourGlassesNeedPop(Action failAction = {});
    static ModalPopupRef ShowHourGlassContentOpenFailPopup();
    static Platform::Ref<HeartChangePopup> ShowHeartChangePopupPopup();

    // Notices and features

    static void ShowAdditionalContentsPopup(bool ringtone, bool freetalk, bool afterEnding, bool isDLC,
                                            Action callback = {});
    /// Shows the content notices that are due, one after another.
    static void ShowNoticePop(Action closeCallback);
    static void CreateNoticePop(UI::Popup::eContetPopupType type, Action closeCallback);
    static void CreateGeneralNoticePopup(const std::string& text, const std::string& key, Action success);
    static void CreateEventImagePopup(Action action);
    static void ShowAndGetEventPopup(const UI::Popup::NoticeData& noticeData, Action closeCallback);
    static void ShowSpecialPopup(const std::string& keyValueString, UI::Popup::NotViewCode viewCode, Action callback);
    static void ShowImagePopup(Action success, const Platform::Sprite& picture);
    static Platform::Ref<Event::Popup::BirthEventPopup> ShowBirthEventPopup(const std::string& noticeText,
                                                                            const std::string& hourglassCnt,
                                                                            Action confirmAction);
    static void ShowTermsPopup(Action confirmAction, Action cancelAction);
    static void ShowUpdateNotice(const std::string& message);
    static void LoadHelpPopup();
    static Platform::Ref<UI::Popup::DonationModalPopup> ShowDonationModalPopup(
        const std::string& value, const std::string& confirmText, const std::string& cancelText,
        const std::string& countLabel, Action confirmAction, Action cancelAction, bool useLocalizeKey);
    /// Nothing happens for an empty address.
    static void ShowWebViewPopup(const std::string& title, const std::string& url, Action callback = {});
    static void ShowTextMessagePopup(const std::string& npc, const std::string& preview);
    /// Needs a `Layer` named "PinchSpace" in the scene. The viewer brings its own tool bar.
    static void ShowViewImageModal(const Platform::Sprite& picture, Action closeAction = {}, bool needResizing = false);
    static Platform::Ref<Nimbra::Component::InputPopup> DoGetInputPopup();
    static void ShowInputProfileNamePopup(Platform::Callback<std::string> nameUpdateAction);
    static void ShowInputResetPasswordPopup();

    // Choices and the end of a chat

    static void ShowChoices(const Chat::Command::Choices& commands);
    static bool IsEndingVisualNovelOrBadRoute(const Select& selection);
    /// A replay offers only the answers that the player once gave, and those that `pass`.
    static bool CanSeeChoiceButton(const Cloud::Save::LifeTimeChat& chat, const Cloud::Save::LifeTimePhone& call,
                                   bool pass, const Select& selection);
    static const char* DeterminChoiceButtonImage();
    static bool IsExtraPhoneCall();
    /// Its exit button saves the chat.
    static void ShowFinishedMessage();
    static void ShowFinishedMessage(Action successAction);
    static void ShowFinishedMessageAction(int hourglassCount);
    static void SaveChatData(int hourglassCount);
    static void ShowChatResultsDisplay(bool storyMode, Action completion = {});
    static void ShowChatResultsDaltorvaneDlcDisplay(int episodeIndex, Action completion);
    static void DisplayGameOver(const std::string& pictureName);

    // The screen frame

    static void SetTitleBannerText(int titleIndex, bool isDayNumber = false);
    static void HideTitleBannerText();
    static void ShakeBackground();
    static void ChangeBackground(const std::string& backgroundName);
    static void ChangeBackground(const Platform::Sprite& picture);
    static Platform::Image GetBackgroundImage();

    // Layout

    /// Adds `height` to the total. Once that outgrows `initialOffset`, or with `minus` falls below 0, the content is
    /// laid out anew and `callback` runs.
    static void ResizeScrollArea(const Platform::Object& content, float& totalOffset, float initialOffset, float height,
                                 const Action& callback = {}, bool minus = false);
    static void RemoveAllChildren(const Platform::Object& parent);
    static void AutoSizeInterfaceFromParent(const Platform::Object& target, bool useWidth);
    static void LayoutObjectFixedRatio(const Platform::Object& target);

    // Story rules

    /// Judges the Tolvek after-story episode that has just ended, saves, and returns to the after-ending hub.
    static void CheckJudgePoint();
    static void SetSoundTolvekAfterEnding(int groupIndex, const std::string& value);
    static std::string GetSoundTolvekAfterEnding(int groupIndex);
    /// The display name of a ringtone.
    static std::string ConvertSoundFileName(const std::string& fileName);
    /// Fills in "|START_YEAR|" and its like.
    static std::string GetTransDisplay(std::string text, Platform::DateTime start, Platform::DateTime end,
                                       Platform::DateTime now);
    /// Repairs the section keys that older saves hold.
    static std::string CheckFixFile(const std::string& fileName, const std::string& section);
    /// The picture's variant for the current language, when there is one.
    static std::string LocalizeTextureCheck(const std::string& name);

private:
    static const std::vector<Platform::Object>& Registered(InterfaceKind kind);
    static Platform::Routine AnnounceText(std::string npc, std::string preview);
    static Platform::Routine ShowPopupOnceChatEnds(std::string message);

    std::map<InterfaceKind, std::vector<Platform::Object>> ActiveInterface;
};

}  // namespace Nimbra::Control
