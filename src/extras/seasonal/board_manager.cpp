/*
 * Runs the seasonal scene, where a list of stories and the chat rooms of one story take turns.
 * Start creates a card for each story, has the room list build its rows, shows the stories and, if
 * the player comes back from a room, opens that story again. The profile pictures load last, in
 * the background, and each finished bundle refreshes the rooms. The place to return to lives in
 * GamePlay, because the board itself does not survive the change of scene.
 */
#include "extras/seasonal/board_manager.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/seasonal/reuse_scroll.h"
#include "extras/seasonal/seasonal_chat_item.h"
#include "extras/seasonal/seasonal_item.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Seasonal {
namespace {

using Component::SeasonalChatItem;
using Component::SeasonalItem;
using Control::GamePlay;
using DataModel::NXDataTable;

void ShowNoticeOnce() {
    const std::string key = "Seasonal_Event";
    // Two conditions guard the notice: the shared flag, which is used up here, and a value stored
    // for this account. With a stored value the function returns before it touches the flag.
    if (!GamePlay::InSeasonalOneCheckPopup || Platform::StoredSettings::GetInt(key + "_" + Cloud::Manager::GetUserId()))
        return;
    GamePlay::InSeasonalOneCheckPopup = false;
    Control::UserInterface::CreateGeneralNoticePopup(Localization::Translation::Get("popup.notice.seasonal"), key, {});
}

/// The default pictures are among them, as nothing else loads those before the main story is entered.
std::set<std::string> ProfileBundleNames() {
    // A set, so that a bundle named by several rows is requested just once.
    std::set<std::string> names{SeasonalChatItem::kDefaultProfile};
    for (const auto& [key, rows] : NXDataTable::_SeasonalProfileDic) {
        for (const auto& row : rows) names.insert(row.BundleName);
    }
    return names;
}

}  // namespace

void BoardManager::Awake() { Control::Audio::PlayMainBgm(); }

void BoardManager::Start() {
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::SEASONAL);
    backButton.SetAction(Guard([this] { BackButtonClick(); }));
    ShowNoticeOnce();
    for (const auto& [key, story] : NXDataTable::_seasonalDic) {
        const auto card = Platform::Instantiate<SeasonalItem>("Prefabs/Seasonal/SeasonalItem", _scrollContent);
        if (card)
            card->Setting(key, Cloud::Manager::Player->User->SEASONAL_BUY).SetBoardManager(this).SetButtonAction();
    }
    // The rows must exist before a story is opened, since First measures the row height from which
    // Init works out the height of the content.
    _ChatroomListRect->First();
    // The story list is the starting panel; reopening a story comes after it, or this call would
    // hide the rooms again.
    ChangeSeasonalTitleList();
    if (!GamePlay::InSeasonalViewedKey.empty()) ReopenViewedStory();
    for (const auto& name : ProfileBundleNames()) StartRoutine(LoadSeasonalProfile(name));
}

// The key and the list position are both cleared as they are read, so a later visit starts fresh.
// The stored position is still set while ChangeChatroomList runs, which therefore keeps it and
// does not replace it with that of the newly built list.
void BoardManager::ReopenViewedStory() {
    ChangeChatroomList(std::exchange(GamePlay::InSeasonalViewedKey, {}));
    // The new cards need their layout first, so that the content is tall enough for the position
    // set next.
    _SeasonalListRect.RebuildLayout();
    _SeasonalListRect.Set("contentY", std::exchange(GamePlay::InSeasonalLastAnchoredPosition, {}).y);
}

// The name is taken by value: the set it comes from is gone once Start returns, while the routine
// may still be waiting.
Platform::Routine BoardManager::LoadSeasonalProfile(std::string bundleName) {
    co_await AssetBundleSystem::AssetBundleManager::LoadBundle(SeasonalChatItem::ProfileBundle(bundleName),
                                                               AssetBundleSystem::BundleType::PROFILE);
    _ChatroomListRect->Refresh();
}

void BoardManager::ChangeChatroomList(const std::string& key) {
    _ChatroomListRect->Init(key);
    auto& remembered = GamePlay::InSeasonalLastAnchoredPosition;
    if (remembered == Platform::Vector2()) remembered.y = _SeasonalListRect.Get("contentY").AsFloat();
    ShowPanel(true);
}

void BoardManager::ShowPanel(bool chatrooms) {
    _isChatroomViewing = chatrooms;
    Self().Set("showsChatrooms", chatrooms);
    // Both panels share one back step, and BackButtonClick tells them apart by _isChatroomViewing:
    // from the rooms it returns to the stories, from the stories it leaves the scene.
    Threading::MainThread::backToPreviousSceneAction = Guard([this] { BackButtonClick(); });
}

void BoardManager::BackButtonClick() {
    if (_isChatroomViewing) return ChangeSeasonalTitleList();
    Control::Level::LoadScene(Constants::LEVELS::MODE_SELECT);
}

}  // namespace Nimbra::Seasonal

NIMBRA_COMPONENT(Nimbra::Seasonal::BoardManager)
