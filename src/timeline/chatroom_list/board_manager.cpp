/*
 * Builds the list of rooms for the selected day once, then scrolls it to the next thing to play.
 * Start gathers facts about the rooms, has PlanChatroomList turn them into ordered entries, and
 * makes one item for each entry. Every item passes through Place, whose record of order and kind
 * is what the scroll later measures. Update drives that scroll and switches itself off when it is
 * done. Clicks are handed to RoomActions.
 */
#include "timeline/chatroom_list/board_manager.h"

#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/audio_constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "progress/chatroom_list/list_arbiter.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "story_tables/config/april_fools_class_constants.h"
#include "story_tables/config/christmas_class_constants.h"
#include "timeline/chatroom_list/component/hour_item.h"
#include "timeline/chatroom_list/component/party_item.h"
#include "timeline/chatroom_list/component/room_item.h"
#include "timeline/chatroom_list/component/story_item.h"
#include "timeline/chatroom_list/component/unlock_next_day_item.h"
#include "timeline/chatroom_list/day_facts.h"
#include "timeline/chatroom_list/room_actions.h"

namespace Nimbra::ChatroomList {

using namespace Component;
using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using Control::Special;
using Kind = ListEntry::Kind;

void BoardManager::Awake() {
    // A duplicate destroys itself before it can replace Instance or start the music.
    if (Instance) return Destroy();
    Instance = this;
    Control::Audio::PlayChatBgm();
}

void BoardManager::Start() {
    Control::UserInterface::SetTitleBannerText(DayList::ListResolver::SelectedDay()->Number, true);
    // Comes before the list is built, because InstantiateChatRoomList reads the selected day and
    // the day list afresh.
    if (Special::CheckSpecialRoute()) RefreshSelectDayList();
    initialOffset = scrollRect.Height();
    Threading::MainThread::backToPreviousSceneAction = BackToDayList;
    backButton.SetAction(BackToDayList);
    InstantiateChatRoomList();
    ResizeScrollRect();
    // Has to follow InstantiateChatRoomList, which raises this flag when it adds a hacked room.
    if (HackerCameraEffectOn) StartRoutine(Co_StartHackerCameraEffect(1));
}

void BoardManager::Update() {
    // Once the scroll is done the component is disabled, so later frames do not pull the list away
    // from where the player moves it. At most one call returns false, since roomAdded rules out a
    // second wait.
    if (ScrollToMintChatroom()) SetEnabled(false);
}

/// Rooms may have opened or closed meanwhile.
void BoardManager::OnApplicationPause(bool paused) {
    if (!paused) Control::Level::LoadScene("DayList", false);
}

void BoardManager::BackToDayList() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene("DayList", false);
}

void BoardManager::RefreshSelectDayList() {
    const std::string route = Manager::GetCurrentRoute();
    // A route that matches none of these leaves the day list as it was.
    if (Special::IsChristmasRoute(route)) {
        Special::RefreshSelectDayList(Config::ChristmasClassConstants::DAY_LIST::DayList_Group());
    } else if (Special::IsAprilFoolsRoute(route)) {
        Special::RefreshSelectDayList(Config::AprilFoolsClassConstants::DAY_LIST::DayList_Group());
    } else if (Special::IsIvrelAfterRoute(route)) {
        Special::RefreshSelectDayList({DataModel::NXDataTable::GetDay(DataModel::eDays::IVREL_AFTER)});
    }
}

void BoardManager::InstantiateChatRoomList() {
    const auto today = DayList::ListResolver::SelectedDay();
    const Chatrooms earlierRooms =
        ListArbiter::GetAllPreviousRouteSpecificChatrooms(DayList::ListResolver::GetDays(true), today);
    const Chatrooms rooms = ListResolver::GetChatrooms(today, false, true);
    const bool previousDayFinished = DialogueScriptSystem::HasSeenAllChatrooms(earlierRooms, false);
    const DayFacts day = GatherDayFacts(rooms);

    for (const ListEntry& entry : PlanChatroomList(day)) {
        // A negative index marks an entry without a room. Only NextDay can do without one: the
        // other cases dereference the room, so the plan must give them a valid index. The index
        // serves both rooms and day.rooms, which must keep the same order.
        const ChatroomPtr room = entry.room < 0 ? nullptr : rooms[entry.room];
        switch (entry.kind) {
            case Kind::Hour:
                AddHourItemChild(room->GetStartHour());
                break;
            case Kind::Room:
                AddRoomItemChild(room, entry, previousDayFinished);
                break;
            case Kind::Story:
                AddStoryItemChild(room, entry.previousRoomSeen);
                break;
            case Kind::Party:
                // The cast is unchecked, so the plan may use Kind::Party only for a room that
                // really is a Partyroom.
                AddPartyroomChild(std::static_pointer_cast<Partyroom>(room), entry.previousRoomSeen,
                                  day.rooms[entry.room].partyHasOpened);
                break;
            case Kind::Caution:
                AddCautionChild(room, HasSeenTodaysRooms(*room, rooms, earlierRooms));
                break;
            case Kind::NextDay:
                // When this returns true the list gets no closing item, and the scroll has a
                // target only if something is next to play.
                if (!SetSpecialRouteChristmasRoute()) AddUnlockNextDayItem();
                break;
        }
    }
}

void BoardManager::Place(const Platform::Object& item, Kind kind, bool isNextToPlay) {
    // The scroll target is a sum of the heights in placed, so items must be recorded in display
    // order. An item added to scrollContent without this call would shift the target of everything
    // below it.
    children.push_back(item);
    placed.push_back({item, kind, isNextToPlay});
}

void BoardManager::AddHourItemChild(int hour) {
    const auto item = Platform::Instantiate<HourItem>(HourItem::kTemplate, scrollContent);
    item->SetTimeText(hour);
    Place(item->Self(), Kind::Hour);
}

void BoardManager::AddRoomItemChild(const ChatroomPtr& chatroom, const ListEntry& entry, bool previousDayFinished) {
    const auto record = Manager::Player->GetCloudScriptByChatroom(chatroom);
    const bool roomSeen = entry.roomSeen;
    const bool isOvertaken = entry.nextRoomAvailable;
    const bool isHacked = chatroom->OnHackerEffect && IsHackerChapterRunning();
    const int price = RoomItem::GetParticipateCost();
    // One hacked room is enough for the whole board; the |= keeps later ordinary rooms from
    // clearing the flag.
    HackerCameraEffectOn |= isHacked;

    const auto item = Platform::Instantiate<RoomItem>(RoomItem::kTemplate, scrollContent);
    item->Self().SetName("room_" + chatroom->Section);
    item->Self().Set("price", price);
    // The order matters in two places. SetTimeText precedes SetImages and SetSmallImages, which
    // build picture names from the time label, and SetButtonState has to run before Place reads
    // IsMarkedAsMint.
    item->SetTimeText(chatroom->GetFormattedStartTime())
        .SetTitleText(chatroom->GetLocalizedTitle())
        .SetImages(chatroom, roomSeen)
        .SetSmallImages(chatroom, roomSeen)
        .SetButtonState(record, roomSeen, entry.previousRoomSeen, previousDayFinished, chatroom->ChatListButtonType)
        .SetButtonAction([=] { RoomActions::LoadChatroom(chatroom, isOvertaken); })
        .SetEffectObject(isHacked)
        .SetForceParticipateButtonAction(record, isOvertaken,
                                         [=] { RoomActions::OfferBuyBack(chatroom, isOvertaken, price); });
    Place(item->Self(), Kind::Room, item->IsMarkedAsMint);
}

void BoardManager::AddStoryItemChild(const ChatroomPtr& chatroom, bool previousRoomSeen) {
    const auto record = Manager::Player->GetCloudScriptByChatroom(chatroom);
    const std::string route = Manager::GetCurrentRoute();
    const auto picture = SpriteControl::General::ResolveStoryButtonImage(chatroom->StoryParticipants, route, false);

    const auto item = Platform::Instantiate<StoryItem>(StoryItem::kTemplate, scrollContent);
    item->Self().SetName("story_" + chatroom->Section);
    item->SetButtonSprites(picture, picture);
    item->SetTitleText(chatroom->ResolveStoryTitleByRoute(route));
    // A room without a normal mode has no chat to finish first, so its story opens as soon as the
    // previous room is seen. Any other story needs a saved script for its room. A story-only room
    // whose previous room is unseen also falls through to that check.
    if (!chatroom->HasNormalMode() && previousRoomSeen) {
        item->SetButtonAction([=] { RoomActions::PlayStoryOnlyRoom(chatroom); });
    } else if (DialogueScriptSystem::ScriptHasBeenSaved(record)) {
        item->SetButtonAction([=] { RoomActions::PlayStory(chatroom, record); });
    } else {
        item->SetAsInactive();
    }
    if (DialogueScriptSystem::VnScriptHasBeenSaved(record)) item->SetAsSeen();
    // Read last, because SetAsInactive and SetAsSeen above settle both conditions: a story that is
    // locked or already seen is not a scroll target.
    Place(item->Self(), Kind::Story, !item->isSeen && item->button.IsInteractable());
}

void BoardManager::AddPartyroomChild(const std::shared_ptr<Partyroom>& chatroom, bool previousRoomSeen,
                                     bool hasOpened) {
    const auto item = Platform::Instantiate<PartyItem>(PartyItem::kTemplate, scrollContent);
    const bool isAfterStory = chatroom->IsIvrelPartyRoom();
    if (isAfterStory) {
        item->SetActiveType(
            RoomActions::IsIvrelGoodEnding() ? ePartyItemType::GoodEnding : ePartyItemType::NormalEnding,
            [=] { RoomActions::DetermindIvrelEnding(chatroom); });
    } else {
        item->SetActiveType(ePartyItemType::CommonParty, [=] { RoomActions::OfferParty(chatroom); });
    }
    // An after story waits only for the previous room, while a common party must also have opened.
    // With the previous room seen and hasOpened false, the party is greyed but an ending stays
    // clickable. SetActiveType has to come first, as SetInactive chooses its look by the stored
    // type.
    if (!previousRoomSeen || (!isAfterStory && !hasOpened)) item->SetInactive();
    Place(item->Self(), Kind::Party);
}

void BoardManager::AddCautionChild(const ChatroomPtr& chatroom, bool hasSeenTodaysRooms) {
    const auto item = Platform::Object::Instantiate("Timeline/CautionItem", scrollContent);
    item.Set("ready", hasSeenTodaysRooms);
    // The button responds even when the item is not ready; OfferBranch receives the same flag.
    item.Child("button").As<Platform::Button>().OnClick(
        [=] { RoomActions::OfferBranch(chatroom, hasSeenTodaysRooms); });
    Place(item, Kind::Caution);
}

void BoardManager::AddUnlockNextDayItem() {
    Place(Platform::Object::Instantiate(UnlockNextDayItem::kTemplate, scrollContent), Kind::NextDay);
}

/// The top of the hour block that holds the next thing to play, else the top of the item that ends the list.
std::optional<float> BoardManager::CalculateMintChatroomOffset() {
    float offset = 0;
    float blockTop = 0;
    // With an hour of height 40, a room of 100, another hour of 40 and then the next room to play,
    // the second hour starts at 140. That is the result, not the room's own top of 180, so the
    // heading stays in view.
    for (const auto& [item, kind, isNextToPlay] : placed) {
        if (kind == Kind::Hour) blockTop = offset;
        if (kind == Kind::NextDay || kind == Kind::Caution) return offset;
        if (isNextToPlay) return blockTop;
        offset += GetChildHeight(item);
    }
    // Nothing to play and no closing item: the caller takes this as done and leaves the scroll
    // position alone.
    return std::nullopt;
}

/// Where that top lies within the list's last screenful, the list first ends with room enough below it for the first
/// block from there on to stand at the top of the view: its end then shows whole, and nothing is cut at the top, as a
/// heading or a card would be where the list stopped at its end. Returns false while that room is laid out.
bool BoardManager::ScrollToMintChatroom() {
    const auto offset = CalculateMintChatroomOffset();
    if (!offset) return true;
    const float range = scrollContent.Height() - scrollRect.Height();
    // The range is how far the list can scroll, and is not positive when everything fits the view.
    // The half unit of slack keeps a rounding difference from adding room that is not needed.
    if (range > 0 && *offset > range + 0.5f && !roomAdded) {
        float top = 0;
        for (const auto& [item, kind, isNextToPlay] : placed) {
            const bool startsBlock = kind != Kind::Room && kind != Kind::Story && kind != Kind::Party;
            if (startsBlock && top >= range) break;
            top += GetChildHeight(item);
        }
        roomAdded = true;
        // With a view of 600 and content of 1000 the range is 400. If the target is at 700 and the
        // first block at or past 400 starts at 450, the end gets 50 more. Once that is laid out
        // the range is 450, and the scroll stops exactly on that block.
        scrollContent.Set("endRoom", std::min(*offset, top) - range);
        return false;
    }
    ScrollToActiveChild(std::min(*offset, range));
    return true;
}

Platform::Routine BoardManager::Co_StartHackerCameraEffect(float speed) {
    constexpr float kPeak = 2;
    constexpr float kPauseSeconds = 10;
    const Platform::Callback<float> setTracking = [shader = HackingShader](float strength) {
        shader.Set("tracking", strength);
    };
    // The loop has no exit of its own. At speed 1 each leg takes half a second, so the strength
    // goes from 0 to 2 and back in one second, then the shader hides for ten. The speed acts as a
    // duration: a larger value makes the swell slower.
    while (true) {
        HackingShader.Show();
        const auto swell = Platform::Tween::Number(HackingShader, 0, kPeak, speed / 2, setTracking)
                               .SetEase(Platform::Ease::Linear)
                               .SetLoops(2, Platform::Tween::Loop::Yoyo);
        co_await swell.Finished();
        HackingShader.Hide();
        co_await Platform::Seconds(kPauseSeconds);
    }
}

}  // namespace Nimbra::ChatroomList

NIMBRA_COMPONENT(Nimbra::ChatroomList::BoardManager)
