#include <algorithm>
#include <optional>

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "guests/email_box/component/conversation_window.h"
#include "guests/email_box/component/email_module.h"
#include "guests/email_box/component/page_number_button.h"
#include "guests/guest_thumbnails.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/email_box.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::EmailBox {

namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;
using Component::EmailModule;
using Component::PageNumberButton;
using Control::Audio;
using Control::UserInterface;
using Localization::Translation;

namespace {

/// The longest that the box waits before it looks at the clock again, which the player may set forward meanwhile.
constexpr double kLongestWaitSeconds = 60;
/// A reply counts as arrived only once its time is past.
constexpr double kPastDueSeconds = 0.5;

/// The first moment after `now` at which an e-mail's row would show otherwise: a reply falls due, or a conversation's
/// time runs out.
std::optional<Platform::DateTime> NextChange(const std::vector<EmailPtr>& emails, Platform::DateTime now) {
    std::optional<Platform::DateTime> next;
    const auto consider = [&](Platform::DateTime time) {
        if (time > now && (!next || time < *next)) next = time;
    };
    for (const auto& email : emails) {
        if (!email->Finished && email->New && !email->HasTimeout) consider(email->GetResponseDate());
        if (email->Finished && email->HasTimeout) consider(TimeZone::RealTime::ParseStringToDate(email->TimeoutAt));
    }
    return next;
}

}  // namespace

/// The inbox of the guests' e-mails.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;

    void ShowPage(int page);
    void RefreshCurrentPage() { ShowPage(currentPage); }
    void ShowPreviousPage() { ShowPage(currentPage - 1); }
    void ShowNextPage() { ShowPage(currentPage + 1); }
    static void BackToMainMenu();

private:
    static constexpr int childrenPerPage = 7;
    static constexpr int kMostPages = 12;

    void SetupPageNumbers();
    void ResetPageNumbers();
    void ShowEmptyLine(bool shown);
    void ShowInRow(const Platform::Ref<EmailModule>& row, const EmailPtr& email);
    /// Builds the page again when a reply falls due while the box shows, so that it shows what has arrived.
    void WatchForNextChange();

    Platform::Link<EmailBox::Component::ConversationWindow> conversationWindow{this, "conversationWindow"};
    Platform::Object pageNumbersContainer{this, "pageNumbersContainer"};
    Platform::Object listContent{this, "listContent"};
    Platform::Button leftButton{this, "leftButton"};
    Platform::Button rightButton{this, "rightButton"};
    std::vector<Platform::Ref<PageNumberButton>> numberChildren;
    /// Made once and kept from page to page: making seven rows and painting their cards anew took a page turn over a
    /// frame's 16 ms. Those beyond the page's e-mails are hidden.
    std::vector<Platform::Ref<EmailModule>> rows;
    Platform::Object emptyLine;
    Platform::Routine changeWatch;
    /// Listed once for the box, as listing them reads a folder; a picture is read when its e-mail shows, since the
    /// hundred and more took a late player's box 14 ms to open for its seven rows.
    std::vector<std::string> thumbnails;
    int totalPageCount = 0;
    /// -1 when there are no pages.
    int currentPage = 0;
};

void BoardManager::Awake() {
    Threading::MainThread::backToPreviousSceneAction = BackToMainMenu;
    const int emails = static_cast<int>(Manager::GetGuestEmailsAt(0).size());
    totalPageCount = std::min((emails + childrenPerPage - 1) / childrenPerPage, kMostPages);
    if (emails > 0) thumbnails = Guests::ListThumbnails();
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::EMAIL_BOX);
    Audio::PlayChatBgm();
}

void BoardManager::Start() {
    SetupPageNumbers();
    ShowPage(0);
    leftButton.SetAction(Guard([this] {
        Audio::StartSfx(SFX::DIGI_BLIP_UP_HI);
        ShowPreviousPage();
    }));
    rightButton.SetAction(Guard([this] {
        Audio::StartSfx(SFX::DIGI_BLIP_UP_HI);
        ShowNextPage();
    }));
    // An answer given in the conversation changes more than the row's status: its answer marks, and the inbox's
    // order, which puts answered e-mails after the others. The page is built again so that it does not show the
    // e-mail as it was until the page is turned.
    conversationWindow->Closed = Guard([this] { RefreshCurrentPage(); });
}

void BoardManager::SetupPageNumbers() {
    for (int page = 0; page < totalPageCount; ++page) {
        const auto button = Platform::Instantiate<PageNumberButton>(PageNumberButton::kTemplate, pageNumbersContainer);
        button->SetNumberText(page + 1).SetButtonPageAction(Guard([this, page] { ShowPage(page); }));
        numberChildren.push_back(button);
    }
}

void BoardManager::ResetPageNumbers() {
    for (const auto& button : numberChildren) button->SetAsDeselected();
    if (currentPage >= 0) numberChildren[currentPage]->SetAsSelected();
}

void BoardManager::ShowPage(int page) {
    currentPage = std::min(std::max(page, 0), totalPageCount - 1);
    ResetPageNumbers();

    auto emails = Manager::GetGuestEmailsAt(currentPage * childrenPerPage);
    listContent.Set("stretches", std::ssize(emails) >= childrenPerPage);
    emails.resize(std::min<size_t>(emails.size(), childrenPerPage));
    ShowEmptyLine(emails.empty());
    while (rows.size() < emails.size())
        rows.push_back(Platform::Instantiate<EmailModule>(EmailModule::kTemplate, listContent));
    for (size_t index = 0; index < rows.size(); ++index) {
        rows[index]->Self().SetActive(index < emails.size());
        if (index < emails.size()) ShowInRow(rows[index], emails[index]);
    }
    WatchForNextChange();
}

void BoardManager::WatchForNextChange() {
    if (changeWatch) changeWatch.Stop();
    const Platform::DateTime now = TimeZone::Tracker::GetUtcGameTime();
    const auto next = NextChange(Manager::Player ? Manager::Player->Emails : std::vector<EmailPtr>(), now);
    if (!next) return;
    const double wait = std::min((*next - now).TotalSeconds() + kPastDueSeconds, kLongestWaitSeconds);
    changeWatch = Invoke(static_cast<float>(wait), [this, due = *next] {
        if (TimeZone::Tracker::GetUtcGameTime() > due) {
            RefreshCurrentPage();
        } else {
            WatchForNextChange();
        }
    });
}

void BoardManager::ShowInRow(const Platform::Ref<EmailModule>& row, const EmailPtr& email) {
    const std::string name = Config::Arbiter::GetGuestNameByIndex(email->Index);
    Cloud::SubManager::EmailSystem::UpdateResponseTimeIfNeeded(email);
    const auto thumbnail =
        thumbnails.empty() ? Platform::Sprite()
                           : Guests::LoadThumbnail(thumbnails[SpriteControl::EmailBox::ResolveEmailNpcThumbnailIndex(
                                 name, static_cast<int>(thumbnails.size()))]);
    const auto open = [=, this] {
        Audio::StartSfx(SFX::DIGI_CHIME_HI);
        conversationWindow->ShowForGuest(email, name, thumbnail);
        row->SetStatusImage().SetStatusButtonImage();
    };
    row->Self().SetName("email_" + name);
    row->SetEmail(email)
        .SetNpcImage(thumbnail)
        .SetStatusImage()
        .SetStatusButtonImage()
        .SetResponseImages()
        .SetResultImage()
        .SetNameText("@" + name)
        .SetButtonAction(Guard(open));
}

void BoardManager::ShowEmptyLine(bool shown) {
    if (shown && !emptyLine) {
        emptyLine = Platform::Object::Instantiate("EmailBox/EmptyInbox", listContent);
        emptyLine.Set("text", Translation::Get("emailbox.no_emails"));
    }
    emptyLine.SetActive(shown);
}

void BoardManager::BackToMainMenu() {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.send_email"));
    Manager::Player->StoreEmailsIfNeedSave([] {
        UserInterface::SoftLoadingViewOblirerate();
        Control::Level::LoadScene("MainMenu", true);
    });
}

}  // namespace Nimbra::EmailBox

NIMBRA_COMPONENT(Nimbra::EmailBox::BoardManager)
