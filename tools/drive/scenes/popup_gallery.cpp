/*
 * Builds a list of buttons that open popups and views, and writes the player's answers into a
 * status line. Awake sets up what they read: server data, the language table, an invented player
 * and a chat controller. Start then adds the buttons in four groups and looks up texts as it goes,
 * so the language table has to be loaded by then. A press empties the status line and opens its
 * popup; callbacks made by Say, or the text handed to the chat controller, fill it again.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/control/user_interface.h"
#include "interface/ui/photo_picker_popup.h"
#include "interface/video/youtube_mng.h"
#include "platform/settings.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/foundation/select.h"
#include "web_service/client/server_information.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Drive {
namespace {

using Localization::Translation;
using Platform::Action;
using UI = Control::UserInterface;

/// A chat that hands the player's answer on instead of showing it.
class AnswerTaker : public Chat::Command::Controller::Messenger {
public:
    // Starts with no lines of its own; what matters here is the ShowContent call and the go-back
    // action.
    explicit AnswerTaker(Platform::Callback<std::string> take) : Messenger(Archive::Lines()), take(std::move(take)) {}

    // Keeps the first argument and drops the rest, so the status line gets the bare text.
    void ShowContent(const std::string& text, const std::string&, const std::string&, bool, float, bool) override {
        take(text);
    }

private:
    Platform::Callback<std::string> take;
};

Chat::Command::Choices Answers(const std::vector<std::string>& texts) {
    Chat::Command::Choices choices;
    for (const auto& text : texts) {
        // Counted before the new entry goes in: the first text gets test01, the third test03. The
        // same id serves as the key and is handed to the select.
        const std::string id = "test0" + std::to_string(choices.size() + 1);
        choices[id] = std::make_shared<UI::Select>("", id);
        choices[id]->Text = text;
    }
    return choices;
}

// Each field maps a language code to a text, and just the current language is filled in. The event
// button calls this inside its click action, so the language is the one at the time of the press.
Nimbra::UI::Popup::NoticeData Notice(const std::string& text) {
    const std::string locale = Localization::Locality::GetLanguage();
    return {{"title", {{locale, Translation::Get("titlebanner.seasonal")}}},
            {"notice", {{locale, text}}},
            {"version", {{locale, "1"}}}};
}

/// Makes the bundle the only one that a download view finds missing.
void Want(const std::string& key) {
    auto& wanted = LoadAsset::Arbiter::SplitDownloadAssetBundleManager.downloadAssetBundleList;
    // The list is shared and outlives a press, so the bundle wanted by an earlier button has to go
    // first. A key that no bundle has leaves the list empty.
    wanted.clear();
    for (const auto& asset : LoadAsset::Arbiter::AllAssetBundleInformation.DownloadAssetBundleInfos()) {
        if (asset->Key == key) wanted.push_back(asset);
    }
}

}  // namespace

/// The test scene "TestPopups": a button for every popup and view, and a status line that says how each was answered.
class PopupGallery : public Board::BaseVerticalScroll {
public:
    void Awake() override {
        PublisherManager::InitPublisher();
        DataModel::NXDataTable::DefaultServerInfoSetting();
        Control::GamePlay::ServerInformation->CdnPath = Platform::Settings::Current().Global.ContentUrl;
        Translation::LoadLanguageTable();
        Cloud::Manager::Player = std::make_shared<Cloud::Client::Player>();
        auto& user = *Cloud::Manager::Player->User;
        user.ID = "7";
        // With a tag in the name, a view that reads it as markup shows something other than these
        // characters.
        user.Name = "<b>Robin";
        user.LTH = 250;
        user.Hourglass = 1234;

        // As the current chat controller it receives the text that a chat would show, and puts it
        // into the status line.
        const auto chat =
            std::make_shared<AnswerTaker>(Guard([this](const std::string& text) { status.SetText(text); }));
        chat->Config.GoBackAction = [] { Platform::Scenes::Load("TestEmpty"); };
        Chat::Command::Controller::Arbiter::SetAndGetCurrentController(chat);
        // A request to go back is reported in the status line instead of leaving the gallery.
        Threading::MainThread::backToPreviousSceneAction = Say("back");
    }

    void Start() override {
        AddQuestions();
        AddNotices();
        AddViews();
        AddStoryViews();
        // Comes last, when children holds the buttons of the four groups.
        ResizeScrollRect();
    }

private:
    // Copies the text, since the action runs long after the caller's string is gone.
    Action Say(const std::string& text) {
        return Guard([this, text] { status.SetText(text); });
    }

    // The button gets two click actions, first the one that empties the status line, then show.
    // What an earlier press left there is thus not taken for this one's answer.
    void Add(const char* name, const Action& show) {
        const auto button = Platform::Object::Instantiate("Test/PopupEntry", scrollContent).As<Platform::Button>();
        button.SetName(name);
        button.OnClick(Say(""));
        button.OnClick(show);
        children.push_back(button);
    }

    void AddQuestions() {
        // The click actions below copy these locals with [=], because they run after this method
        // has returned and a reference would dangle.
        const Action ok = Say("ok"), cancel = Say("cancel");
        const std::string text = Translation::Get("general.exit_chatroom");
        const std::string trade = Translation::GetFormat("store.buy_hourglass_comfirm", 30);
        Add("question", [=] { UI::ShowPopup(text, {.okEvent = ok, .cancelEvent = cancel}); });
        Add("discount", [=] { UI::ShowPopup(trade, {.okEvent = ok, .buyAmount = 30, .originbuyAmount = 50}); });
        Add("present", [=] {
            UI::ShowPopup(Translation::Get("general.gift_hourglass"),
                          {.okEvent = ok, .buyAmount = 100, .isGift = true});
        });
        Add("retry", [=] { UI::ShowRetryPopup(Translation::Get("general.error_network"), ok, true); });
        Add("once", [=] { UI::ShowModalPopupAnyWayIsNotView(text, {}, "once", ok); });
        Add("select", [=] {
            // Two texts and two actions in the same order: saving goes with ok, deleting with
            // cancel.
            UI::ShowSelectPopup(text, {Translation::Get("general.save"), Translation::Get("general.delete_and_play")},
                                {ok, cancel});
        });
        Add("help", UI::LoadHelpPopup);
        Add("sale", [=] {
            // The figures agree: 30 is 50 less 40%, and the sentence in trade was formatted with
            // 30 too.
            UI::ShowSalePricePopup(Translation::Get("titlebanner.valentine"), "-40%", trade, 50, 30, ok, cancel);
        });
        Add("ivrel", [=] { UI::ShowIvrelAfterBuyPopup(trade, 300, ok); });
        Add("daltorvane", [=] { UI::ShowDaltorvaneDLCBuyPopup(trade, 120, ok, true); });
        Add("short", [=] { UI::ShowHourGlassesNeedPop(cancel); });
        Add("rename", [this] {
            UI::ShowInputProfileNamePopup(Guard([this](const std::string& name) {
                // The same name is not saved, and this player has no cloud to save to.
                Cloud::Manager::Player->User->Name = name;
                // The brackets show an empty name as [] and make blanks at either end visible.
                status.SetText("[" + name + "]");
            }));
        });
        Add("password", UI::ShowInputResetPasswordPopup);
        Add("portrait", [] {
            // The popup is handed an image to work on, so a press makes a new one and gives it a
            // picture first.
            const auto view = Platform::Object::Instantiate("UI/Digit").As<Platform::Image>();
            view.SetSprite(Platform::Resources::LoadSprite("PlayerProfile/01"));
            using Nimbra::UI::Popup::PhotoPickerPopup;
            Platform::Instantiate<PhotoPickerPopup>(PhotoPickerPopup::kTemplate)->Initalize(view);
        });
    }

    void AddNotices() {
        using namespace Nimbra::UI::Popup;
        const Action ok = Say("ok");
        const std::string text = Translation::Get("general.accept_advertise");
        // The braces go into Notice as plain text, with nothing formatted on the way. With the
        // blank line and eight copies of the text it comes to ten lines, if the text itself is a
        // single line.
        std::string longText = "Hello {0} }\n";
        for (int line = 0; line < 8; ++line) longText += "\n" + text;
        Add("unlocked", [=] { UI::ShowAdditionalContentsPopup(true, true, true, false, ok); });
        Add("content", [=] { UI::CreateNoticePop(eContetPopupType::tolvek_after_notice, ok); });
        Add("notice", [=] { UI::CreateGeneralNoticePopup(text, "notice", ok); });
        Add("event", [=] { UI::ShowAndGetEventPopup(Notice(longText), ok); });
        Add("special", [=] { UI::ShowSpecialPopup("general.accept_advertise", NotViewCode::TodayIsNotView, ok); });
        Add("advert", [=] {
            // Set before the popup is made, so that it meets this bundle in the list and not what
            // another button left there.
            Want(Constants::ASSET_BUNDLE::IMAGE_POPUP_TEXTURE);
            UI::CreateEventImagePopup(ok);
        });
        Add("reward", [=] { UI::ShowWebViewPopup("Notice", "https://nimbra.example/reward", ok); });
        Add("terms", [ok, cancel = Say("cancel")] { UI::ShowTermsPopup(ok, cancel); });
        Add("outdated", [=] { UI::ShowUpdateNotice(text); });
        Add("banners", [=] {
            // Three calls in a row with no wait between them, so the later messages arrive while
            // the first is still new.
            UI::ShowTextMessagePopup("y", "first");
            UI::ShowTextMessagePopup("j", text);
            UI::ShowTextMessagePopup("y", "second");
        });
    }

    void AddViews() {
        const Action ok = Say("ok");
        Add("overlay", [this] {
            UI::ShowAndGetSoftLoadingView(Translation::Get("loading.load_save_data"));
            // No callback is passed to the overlay, so a delayed call takes it down again.
            Invoke(7, UI::SoftLoadingViewCloseDown);
        });
        Add("letters", [] { UI::ShowAndGetCustomLoadingView(Translation::Get("loading.save_data"), 2); });
        Add("download", [=] {
            Want(Constants::ASSET_BUNDLE::SFX);
            UI::ShowAndGetAssetBundleUpdateView(ok);
        });
        Add("reload", [=] { UI::ShowAndGetAssetBundleReloadView({Constants::ASSET_BUNDLE::TEXT_BRIDGE}, ok); });
        Add("viewer", [=] { UI::ShowViewImageModal(Platform::Resources::LoadSprite("Banners/tolvek"), ok); });
        Add("film", [=, this] {
            video->PlayVideo(Platform::Settings::Current().Global.ContentUrl + "/stream/opening.mp4", 720, true, {}, ok,
                             true);
        });
    }

    void AddStoryViews() {
        Add("choices", [] { UI::ShowChoices(Answers({"Rain", Translation::Get("general.caution02"), "Sun"})); });
        // The player is looked up and dereferenced at the press, not when the button is added, so
        // Awake must have made it by then.
        Add("route", [] { UI::ShowLoadingView(*Cloud::Manager::Player); });
        Add("ending", [] { UI::DisplayGameOver("none"); });
        Add("finished", [] { UI::ShowFinishedMessage(); });
        Add("results", [] { UI::ShowChatResultsDisplay(false); });
    }

    // Shared by Say, the chat controller and the rename button; the last one to write wins.
    Platform::Label status{this, "status"};
    Platform::Link<YoutubeMng> video{this, "video"};
};

}  // namespace Nimbra::Drive

NIMBRA_COMPONENT(Nimbra::Drive::PopupGallery)
