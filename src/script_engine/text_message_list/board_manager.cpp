#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/board/reused_rows.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/text_memo/component/preview_module.h"

namespace Nimbra::TextMessageList {
namespace {

using AssetBundleSystem::AssetBundleManager;
using TextMemo::Component::PreviewModule;
using Threading::MainThread;

std::string BundleOf(const std::string& key) { return Constants::ASSET_BUNDLE::DIRECTORY::BIG_TEXTURE + key; }

/// The pictures that the text messages of the current route show.
Platform::Routine LoadBundle() {
    for (const auto& entry : Config::AssetBundleConstants::TEXT_MESSAGE_BUNDLES::ASSET_BUNDLES) {
        if (!Platform::Text::Contains(Cloud::Manager::GetCurrentRoute(), entry.second)) continue;
        co_await AssetBundleManager::LoadBundle(BundleOf(entry.first), AssetBundleManager::BundleType::BIG_IMAGE);
    }
}

void BackToMainMenu() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene(Constants::LEVELS::MAIN_MENU);
    AssetBundleManager::Unload(BundleOf("/g26"));
}

}  // namespace

/// The threads: the unread ones first, then the newest. Only the rows in view are made, and they show other threads as
/// the list moves, so that opening and leaving the list cost the same on the first day as on the last.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Awake() override;
    void Start() override;

private:
    void RefreshList();

    /// A thread that has a row, with its latest visible date as the list read it.
    struct Listed {
        PreviewModule::Thread thread;
        Platform::DateTime latest;
    };

    Platform::Button backButton{this, "backButton"};
    std::vector<Listed> threads;
    Board::ReusedRows rows{scrollContent, scrollRect, PreviewModule::kTemplate,
                           [this](const Platform::Object& row, int index) {
                               const auto& [thread, latest] = threads[index];
                               row.GetComponent<PreviewModule>()->SetDataFromCloudScript(thread, latest);
                           }};
};

void BoardManager::Awake() {
    MainThread::backToPreviousSceneAction = BackToMainMenu;
    backButton.SetAction(BackToMainMenu);
    MainThread::EnqueueCoroutine(LoadBundle());
}

void BoardManager::Start() {
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::TEXT_MESSAGE);
    Chat::Command::Controller::Arbiter::RemoveAllController();
    scrollRect.OnScroll(Guard([this] { rows.ShowRowsInView(); }));
    RefreshList();
}

void BoardManager::RefreshList() {
    // Each thread's lines are read once here, not at every comparison nor again by its row.
    using Place = std::pair<bool, Platform::DateTime>;
    std::vector<std::pair<Place, Listed>> placed;
    for (const auto& thread : Cloud::Manager::Player->TextMessages) {
        if (const auto latest = thread->GetLastestViewableDate())
            placed.emplace_back(Place(thread->IsUnread(), thread->ResolveDateTimeFromLine()), Listed{thread, *latest});
    }
    std::ranges::stable_sort(placed, std::greater(), [](const auto& entry) { return entry.first; });
    threads.clear();
    for (auto& [place, listed] : placed) threads.push_back(std::move(listed));
    rows.Reset(static_cast<int>(threads.size()));
}

}  // namespace Nimbra::TextMessageList

NIMBRA_COMPONENT(Nimbra::TextMessageList::BoardManager)
