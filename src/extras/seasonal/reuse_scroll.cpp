/*
 * Shows a long list of chat rooms with a small fixed set of row objects. First creates the rows
 * and measures them, Init loads the rooms of one story and sizes the content, and Update moves the
 * rows along whenever the top index changes. First has to come before Init and Update, as both
 * depend on the measured pitch. EnterRoom stores the story and the scroll position, so that the
 * board can open the same place again.
 */
#include "extras/seasonal/reuse_scroll.h"

#include <cmath>

#include "extras/seasonal/seasonal_chat_item.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "script_engine/chat/config.h"

namespace Nimbra::Seasonal::Component {
namespace {

using Control::GamePlay;
using DataModel::NXDataTable;

constexpr float kSpacing = 10;

}  // namespace

int ReuseScroll::RowObjectCount(float viewHeight) {
    constexpr float kNominalRowHeight = 120;
    // Two rows more than the view holds cover the edges while scrolling. A view of 800 gives 6.67,
    // rounded to 7, and so 9 rows.
    return static_cast<int>(std::nearbyint(viewHeight / kNominalRowHeight)) + 2;
}

int ReuseScroll::TopIndex(int firstVisible, int rooms, int rowObjects, bool isFreshLayout) {
    // While scrolling, one row is kept above the first visible one. With 20 rooms and 9 rows,
    // first visible 5 gives 4, and 15 gives 11, the last top that still fills all rows. With fewer
    // rooms than rows the inner max keeps the upper bound at 0, as clamp needs a bound that is not
    // below the lower one.
    return std::clamp(isFreshLayout ? firstVisible : firstVisible - 1, 0, std::max(0, rooms - rowObjects));
}

float ReuseScroll::ContentHeight(float rowHeight, int rooms) {
    // There is one gap fewer than there are rooms: 3 rooms of 120 take 360 plus 20, so 380. With
    // no rooms the sum would be -10, which the outer max turns into 0.
    return std::max(0.0f,
                    std::nearbyint(rowHeight * static_cast<float>(rooms)) + kSpacing * static_cast<float>(rooms - 1));
}

void ReuseScroll::First() {
    for (int count = RowObjectCount(_scrollRect.Height()); count > 0; --count) {
        const auto row = Platform::Instantiate<SeasonalChatItem>("Prefabs/Seasonal/SeasonalChatItem", _scrollContent);
        if (!row) continue;
        row->SetProfile().SetEnterButtonAction(Guard([this](int number) { EnterRoom(number); }));
        // The pitch is the distance from one row's top to the next, so it includes the gap; Init
        // takes the gap off again to get the bare row height.
        _pitch = row->Self().Height() + kSpacing;
        _reuseItemList.push_back(row);
    }
}

void ReuseScroll::Init(const std::string& key) {
    const auto* story = NXDataTable::_seasonalDic.Find(key);
    // An unknown key leaves the list on the story it showed before.
    if (!story) return;
    _chatKey = key;
    _chatTitle = story->ChatTitle;
    _chatArchive = story->ChatFile;
    _chatrooms = NXDataTable::GetChatroom(Platform::Text::ToUpper(key));
    // MaxSection can only shorten the list. Clamping it to the rooms found keeps resize from
    // adding empty entries, which Bind would then dereference.
    _chatrooms.resize(std::clamp<ptrdiff_t>(story->MaxSection, 0, std::ssize(_chatrooms)));

    _scrollContent.SetHeight(ContentHeight(_pitch - kSpacing, static_cast<int>(_chatrooms.size())));
    _scrollRect.StopMovement();
    // The stored position is used once. If none is waiting, the list opens at 0.
    _scrollRect.Set("contentY", std::exchange(GamePlay::InSeasonalChatroomLastAnchoredPosition, {}).y);
    Refresh();
}

void ReuseScroll::Update() {
    const int rooms = static_cast<int>(_chatrooms.size());
    const int top = TopIndex(static_cast<int>(Offset() / _pitch), rooms, static_cast<int>(_reuseItemList.size()),
                             _prevTopIndex < 0);
    // The rows are bound again only when the top index changes. A negative previous index stands
    // for a fresh layout, and since top is never negative, that case always gets through.
    if (top == std::exchange(_prevTopIndex, top)) return;
    // The first row object takes the room at top and the others follow in order. Those that would
    // fall past the last room are hidden.
    for (int index = top; const auto& row : _reuseItemList) {
        row->Self().SetActive(index < rooms);
        if (index < rooms) Bind(*row, index);
        ++index;
    }
}

void ReuseScroll::Bind(SeasonalChatItem& row, int index) {
    row.Self().Set("y", _pitch * static_cast<float>(index));
    // Rooms count from 0 in the list but from 1 on screen and in the title key, so index 0 takes
    // the key ending in "1".
    row.SetSection(index + 1)
        .SetTitle(Localization::Translation::Get(_chatTitle + std::to_string(index + 1)))
        .SetProfileList(_chatKey, *_chatrooms[index]);
}

void ReuseScroll::EnterRoom(int number) {
    GamePlay::InSeasonalViewedKey = _chatKey;
    GamePlay::InSeasonalChatroomLastAnchoredPosition = {0, Offset()};
    // The row reports its number counted from 1. The room is copied out here, so the callback
    // needs nothing from this list when it runs.
    const auto room = _chatrooms.at(number - 1);
    const auto enter = [room](const auto&) {
        Control::Level::LoadDialogueScene(room, [](Chat::Config& config) {
            config.HideBackButton = false;
            config.GoBackAction = Control::LoadingSteps::GoTo(Constants::LEVELS::SEASONAL, true);
        });
    };
    Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(_chatArchive, false, false, room, enter);
}

}  // namespace Nimbra::Seasonal::Component

NIMBRA_COMPONENT(Nimbra::Seasonal::Component::ReuseScroll)
