/*
 * Fills the call history screen of the phone. On start it collects the player's call records that
 * belong to the rooms reached so far, adds the outgoing ones, sorts them by date and gives the row
 * pool their number. The pool then asks for rows by index, and each index is looked up in the
 * stored list. Both ways back to the main menu save the phone calls first.
 */
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/board/reused_rows.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/real_time.h"
#include "script_engine/phone/incoming_call.h"
#include "timeline/call_history/component/history_list_item.h"
#include "timeline/call_history/phone_tabs.h"

namespace Nimbra::CallHistory {
namespace {

using Cloud::Manager;
using Cloud::Save::CallDirection;
using Component::HistoryListItem;
using Record = HistoryListItem::Record;

// The prologue is added separately, when the current route belongs to its group. Groups without a
// prologue room are skipped.
ChatroomList::Chatrooms RoomsSoFar() {
    auto rooms = ChatroomList::ListResolver::GetAvailableChatrooms(true);
    for (const auto& [routes, prologue] : Constants::CHATROOM::PROLOGUE_CHATROOM_GROUP()) {
        if (prologue && routes.Contains(Manager::GetCurrentRoute())) rooms.push_back(prologue);
    }
    return rooms;
}

/// The incoming calls of the rooms so far, and every outgoing call, newest first.
std::vector<Record> ListedCalls() {
    std::vector<Record> listed;
    const auto take = [&](const auto& matches) {
        for (const auto& record : Manager::Player->CallHistory) {
            // Compares pointers, so a record is listed once even when two rooms lead to the same
            // call. The search is linear, so the cost grows with the square of the list.
            if (matches(*record) && std::ranges::count(listed, record) == 0) listed.push_back(record);
        }
    };
    for (const auto& room : RoomsSoFar()) {
        for (const auto& call : {room->PhoneCall, room->AbsentPhoneCall}) {
            // A room may lack either call.
            if (!call) continue;
            take([&](const auto& record) {
                return record.Direction == CallDirection::Incoming && record.Script == call->Script &&
                       record.Section == call->Section();
            });
        }
    }
    take([](const auto& record) { return record.Direction == CallDirection::Outgoing; });
    // Compares parsed dates, not their text. The sort is stable, so records with equal dates keep
    // the order in which they were taken: incoming before outgoing.
    std::ranges::stable_sort(listed, std::greater(), [](const Record& record) {
        return TimeZone::RealTime::ParseStringToDate(record->DateTime);
    });
    return listed;
}

void BackToMainMenu() {
    // Leaving is handed over as the callback of the save instead of being called right after it.
    Manager::Player->Store({Storage::Persistent::SaveFile::PhoneCalls}, PhoneTabs::LeaveForMainMenu);
}

void ContactListClick() { PhoneTabs::SwitchTo(Constants::LEVELS::CONTACT_LIST); }

}  // namespace

/// The phone's first tab: the calls that were answered, missed and made. Only the rows in view are made, and they
/// show other calls as the list moves.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Start() override;

private:
    void ShowInRow(const Platform::Object& row, const Record& record);

    Platform::Button backButton{this, "backButton"};
    Platform::Button contactsButton{this, "contactsButton"};
    // The rows find their record here by index, so the list must not shrink or change order
    // without a new `rows.Reset`.
    std::vector<Record> calls;
    Board::ReusedRows rows{scrollContent, scrollRect, HistoryListItem::kTemplate,
                           [this](const Platform::Object& row, int index) { ShowInRow(row, calls[index]); }};
};

void BoardManager::Start() {
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::CALL_HISTORY);
    // The general back action gets the same function as the button, so neither way skips the save.
    Threading::MainThread::backToPreviousSceneAction = BackToMainMenu;
    backButton.SetAction(BackToMainMenu);
    contactsButton.SetAction(ContactListClick);
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::DEFAULT_CHAT);
    Control::Audio::ResetVoiceId();

    scrollRect.OnScroll(Guard([this] { rows.ShowRowsInView(); }));
    // The list has to be filled before `Reset`, whose count sets the range of indexes that
    // `ShowInRow` is asked for.
    calls = ListedCalls();
    rows.Reset(static_cast<int>(calls.size()));
}

// A row may still show an earlier record, so each part is set again on each call; a part left out
// for some records would keep its old content.
void BoardManager::ShowInRow(const Platform::Object& row, const Record& record) {
    row.GetComponent<HistoryListItem>()
        ->SetCharacterImageSprite(record->Participant)
        .SetCharacterNameText(Localization::Translation::Get("name." + record->Participant))
        .SetStatusImages(record)
        .SetCallTimeText(record->DateTime)
        .SetReplayButtonInteractibility(record)
        .SetCallButtonInteractibility(record->Participant);
}

}  // namespace Nimbra::CallHistory

NIMBRA_COMPONENT(Nimbra::CallHistory::BoardManager)
