/*
 * Lists the calls of the selected replay day, one direction at a time. Awake collects the rooms
 * once, and Start shows the first list. The tab buttons change GamePlay::IsExtraReceiveSelect and
 * have ShowCalls rebuild the rows from the same rooms and the player's LTCallHistories. Which
 * calls qualify and what they are titled is decided in the call list functions; this board only
 * turns the results into rows.
 */
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/control/audio.h"
#include "interface/sprite_control/general.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/day_list/list_resolver.h"
#include "timeline/call_history/component/extra_history_list_item.h"
#include "timeline/extra_call_history_list/call_list.h"
#include "timeline/replay/replayed_story.h"

namespace Nimbra::ExtraCallHistoryList {
namespace {

namespace SFX = Constants::AUDIO::SFX;
using CallHistory::Component::ExtraHistoryListItem;
using Cloud::Manager;
using Cloud::Save::CallDirection;
using Control::Audio;
using Control::GamePlay;
using Localization::Locality;

ChatroomList::Chatrooms FindRoomsWithCalls() {
    const auto day = DayList::ListResolver::SelectedDay();
    if (Replay::IsSeasonalStory()) return Control::Special::GetSpecialChatrooms({day}, true, true, false);
    auto rooms = ChatroomList::ListResolver::GetExtraChatrooms(day);
    // A room whose only call is an AbsentPhoneCall is dropped as well. The seasonal path above
    // returns its rooms without this filter.
    std::erase_if(rooms, [](const auto& room) { return !room->PhoneCall; });
    return rooms;
}

void BackToExtraMenu() {
    // The heard calls are held for this list only as long as it is open; outside testing mode,
    // ShowCalls finds nothing until they are filled again.
    Manager::Player->LTCallHistories.clear();
    Audio::StartSfx(SFX::DIGI_COWBELL);
    Control::Level::LoadScene("ExtraDayList", true);
}

}  // namespace

/// The incoming or the outgoing calls of one replayed day.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Awake() override;
    void Start() override;

private:
    void LoadText();
    void switchButton(CallDirection direction);
    void ShowCalls();
    void CreateHistoryListItem(const Call& call, CallDirection direction);

    ChatroomList::Chatrooms chatrooms;
    std::vector<std::string> phoneCallTitle;
    Platform::Button incomingButton{this, "incomingButton"};
    Platform::Button outgoingButton{this, "outgoingButton"};
};

void BoardManager::Awake() {
    chatrooms = FindRoomsWithCalls();
    Threading::MainThread::backToPreviousSceneAction = BackToExtraMenu;
    LoadText();
    initialOffset = scrollContent.Height();
    incomingButton.SetAction(Guard([this] { switchButton(CallDirection::Incoming); }));
    outgoingButton.SetAction(Guard([this] { switchButton(CallDirection::Outgoing); }));
}

void BoardManager::Start() {
    // Only the phone selection is reset. The direction lives in GamePlay, so the list opens on the
    // tab that was used last.
    Control::Extra::ExtraPhoneSelect = false;
    ShowCalls();
}

void BoardManager::LoadText() {
    namespace PATH = Constants::LOCAL_TEXT;
    const char* path = Locality::GetLanguage() == "zh-TW" ? PATH::PHONE_CALL_PATH_TW : PATH::PHONE_CALL_PATH_KO;
    // A text that fails to load counts as empty, and the rows then fall back to the caller's name
    // or the section id. Languages other than zh-TW share one file, from which ChangeIdToTile
    // picks the column.
    phoneCallTitle = Platform::Text::Split(Platform::Resources::LoadText(path).value_or(""), '\n');
}

void BoardManager::switchButton(CallDirection direction) {
    Audio::StartSfx(SFX::DIGI_BLIP_DROP);
    // ShowCalls reads the direction from this flag, so it is set before the call.
    GamePlay::IsExtraReceiveSelect = direction == CallDirection::Incoming;
    ShowCalls();
}

void BoardManager::ShowCalls() {
    const bool incoming = GamePlay::IsExtraReceiveSelect;
    // The button of the direction on show is disabled, which marks it as the current tab and
    // prevents a needless rebuild.
    incomingButton.SetInteractable(!incoming);
    outgoingButton.SetInteractable(incoming);

    // The old rows go first; the "empty" state below is read from `children` after the new ones
    // are in.
    ClearChildren();
    const auto find = incoming ? IncomingCalls : OutgoingCalls;
    for (const Call& call : find(chatrooms, Manager::Player->LTCallHistories, GamePlay::InTestingMode))
        CreateHistoryListItem(call, incoming ? CallDirection::Incoming : CallDirection::Outgoing);
    Self().Set("empty", children.empty());
    ResizeScrollRect();
}

void BoardManager::CreateHistoryListItem(const Call& call, CallDirection direction) {
    const std::string caller = GetParticipationName(call.section);
    // The row's setters take a saved call record, so one is made here from the call. It is not
    // added to the player's histories.
    const auto record = std::make_shared<Cloud::Save::PhoneCall>();
    record->Script = call.script;
    record->Section = call.section;
    record->Participant = caller;
    record->Direction = direction;

    const auto row = Platform::Instantiate<ExtraHistoryListItem>(ExtraHistoryListItem::kTemplate, scrollContent);
    row->Self().SetName("call_" + call.section);
    row->SetCharacterImageSprite(caller)
        .SetCharacterNameText(Localization::Translation::Get("name." + caller))
        .SetStatusImages(record)
        .SetCallNameText(ChangeIdToTile(call, phoneCallTitle, Locality::GetLanguage()))
        .SetReplayButtonInteractibility(record);
    children.push_back(row->Self());
}

}  // namespace Nimbra::ExtraCallHistoryList

NIMBRA_COMPONENT(Nimbra::ExtraCallHistoryList::BoardManager)
