/*
 * Shows the rooms of one replayed day as rows and starts the one that is tapped. Start finds the
 * rooms, returns to the day list if a special day has not been begun, and otherwise hands each
 * room to AddItemsOf, which picks the kinds of row. The player's LTChats decide which versions and
 * novels can be replayed, and they are cleared on leaving. The loaders at the top set the selected
 * room or the current script before they change the scene.
 */
#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "story_tables/config/ivrel_after.h"
#include "timeline/chatroom_list/component/party_item.h"
#include "timeline/chatroom_list/component/story_item.h"
#include "timeline/extra_chatroom_list/component/extra_room_item.h"
#include "timeline/replay/replayed_story.h"

namespace Nimbra::ExtraChatroomList {
namespace {

namespace IVREL = Config::IvrelAfter::RouteScriptFileName;
namespace SFX = Constants::AUDIO::SFX;
namespace Text = Platform::Text;
using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using ChatroomList::Partyroom;
using ChatroomList::Component::ePartyItemType;
using ChatroomList::Component::PartyItem;
using ChatroomList::Component::StoryItem;
using Cloud::Manager;
using Component::ExtraRoomItem;
using Control::Audio;
using Control::Extra;
using Control::GamePlay;
using Control::Level;
using Control::Special;
using Localization::Translation;
using Chats = Cloud::SubManager::DialogueScriptSystem;
using Days = DayList::ListResolver;
using Record = std::shared_ptr<Cloud::Save::Script>;
using Rooms = ChatroomList::ListResolver;

const Constants::TextList kSpecialEndings{"spcube", "spcdge", "spcdbe", "spchge",
                                          "spcgge", "spcsge", "spcyge", "spcjge"};

// The key under which lifetime chats are stored: user "12" and script "yb3" give "12_yb3".
// HasSeenNovel compares it with the whole SID.
std::string LifeTimeId(const Chatroom& room) { return Manager::GetUserId() + "_" + room.ScriptName(); }

// Shared by the back button, which adds a sound, and by Start when the day cannot be shown.
void ReturnToDays() {
    Manager::Player->LTChats.clear();
    Level::LoadScene("ExtraDayList", true);
}

void BackToPreviousScene() {
    Audio::StartSfx(SFX::DIGI_COWBELL);
    ReturnToDays();
}

/// A special story's day shows only once the player has begun it.
bool CanShow(const Chatrooms& rooms) {
    if (!Special::CheckSpecialRouteInExtra()) return true;
    // An empty day counts as not begun, and testing for it first keeps `front` from being called
    // on an empty list.
    return !rooms.empty() && std::ranges::any_of(Manager::Player->LTChats, [&](const auto& record) {
        return Replay::ScriptPartOf(record->SID) == rooms.front()->ScriptName();
    });
}

// The order matters: testing mode offers both versions before anything is looked up, and a forced
// room offers participation without asking the record. Only what remains is read from the played
// chats and the cleared section.
Versions ReplayableVersions(const ChatroomPtr& room) {
    if (GamePlay::InTestingMode) return {true, true};
    if (room->ScriptName().empty()) return {};
    if (IsIvrelForceParticipation(*room)) return {.participation = true};
    return ReadPlayedVersions(Manager::Player->LTChats, LifeTimeId(*room), Manager::Player->GetClearedSection(room));
}

bool IsClearedSpecialEndingVisualNovel(const Chatroom& room) {
    const std::string script = room.ScriptName();
    // The clear flag is stored without the "spc" prefix, so "spcube" is asked for as "ube". The
    // membership test comes first, which ensures that the name is long enough to cut.
    return kSpecialEndings.Contains(script) && Manager::Player->User->IsClearedSpecialRout(script.substr(3));
}

bool HasSeenNovel(const Chatroom& room) {
    return std::ranges::any_of(Manager::Player->LTChats, [&](const auto& record) {
        return record->SID == LifeTimeId(room) && std::ranges::count(record->VN, room.Section) > 0;
    });
}

Record FindOrCreateRecord(const ChatroomPtr& room) {
    Record record = Chats::FindScriptByNameAndSection(Manager::Player, room->ScriptName(), room->Section);
    if (record) return record;
    Chats::CreateDialogueScriptIfNeeded(room->ScriptName(), false, false, room, [&](Record made) { record = made; });
    return record;
}

void LoadChatroom(const ChatroomPtr& room, const std::string& participation) {
    Rooms::SelectedRoom = room;
    // The scene is loaded from the callback, once the replay record is there. The callback holds
    // its own copy of the room, and `participation` says which version the record is for.
    Chats::CreateExtraDialogueScriptIfNeeded(
        room->ScriptName(), false, room, [room](const Record&) { Level::LoadDialogueScene(room); }, participation);
}

void LoadNovel(const ChatroomPtr& room, const Record& record, bool isEnding) {
    Control::LoadingSteps::ShowLoading();
    Manager::SetCurrentScript(record);
    Audio::StartSfx(SFX::MUSIC_HARP_QUESTION);
    isEnding ? Level::LoadSpecialDialogueScene(room, room->ArchiveScript, false) : Level::LoadVisualNovel(record, room);
}

// The heart's trigger picks the party's ending: "ane" takes the normal one, any other value the
// good one. The script's name then picks the table of rooms to play. A room that is no party, a
// missing script or an empty table ends the method before the saving view is raised.
void DetermineIvrelEnding(const ChatroomPtr& room) {
    using DataModel::eChatRoom;
    const Partyroom* party = room->AsParty();
    if (!party) return;
    const auto script = Manager::Player->Heart->Trigger == "ane" ? party->NormalEnding : party->GoodEnding;
    if (!script) return;
    const Chatrooms ending = DataModel::NXDataTable::GetChatroom(
        script->Name == IVREL::NORMAL_ENDING ? eChatRoom::IVREL_AFTER_4_NORMAL_END : eChatRoom::IVREL_AFTER_4_GOOD_END);
    if (ending.empty()) return;

    Control::LoadingSteps::ShowSaving();
    Chats::CreateDialogueScriptIfNeeded(script->Name, false, false, room);
    Level::LoadDialogueScene(ending.front());
}

/// A party's row names the ending to replay in its normal-ending column.
void LoadParty(const ChatroomPtr& room) {
    // The pointer is not tested, so only rooms that passed the AsParty check in AddItemsOf may
    // come here.
    const Partyroom& party = *room->AsParty();
    const auto novel =
        Chatroom::Make(party.NormalEnding, "0", "23:50", {.title = " ", .storyTitle = " ", .chatListButtonType = "0"});
    Record record = Chats::FindScriptByNameAndSection(Manager::Player, novel->ScriptName(), party.Section);
    if (!record) {
        record = std::make_shared<Cloud::Save::Script>(
            Cloud::Save::Script{.Name = novel->ScriptName(), .Section = "0", .StorySection = novel->StorySection});
    }
    Rooms::SelectedRoom = novel;
    Manager::SetCurrentScript(record);
    // The Ivrel path gets the original room, because DetermineIvrelEnding needs the party's two
    // endings, which the made-up room lacks.
    party.IsIvrelPartyRoom() ? DetermineIvrelEnding(room) : Level::LoadVisualNovel(record, novel);
}

std::string HeadingOf(const Chatroom& room) {
    const std::string text = Translation::GetOptional(room.ScriptName());
    // A translation that is empty or holds "NULL" counts as missing, and the room's own title is
    // used.
    return text.empty() || Text::Contains(text, "NULL") ? room.GetLocalizedTitle() : text;
}

}  // namespace

/// The chats, novels and party of one replayed day.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Awake() override;
    void Start() override;

private:
    Chatrooms FindRooms();
    void AddItemsOf(const ChatroomPtr& room);
    void AddPartyroomChild(const ChatroomPtr& room);
    void AddTitleItemChild(const std::string& text);
    void AddRoomItemChild(const ChatroomPtr& room);
    void AddStoryItemChild(const ChatroomPtr& room);

    /// The novels that a seasonal story's day offers.
    Chatrooms storyRooms;
};

void BoardManager::Awake() {
    Control::UserInterface::SetTitleBannerText(Days::SelectedDay()->Number, true);
    Audio::PlayMainBgm();
}

void BoardManager::Start() {
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    initialOffset = scrollContent.Height();
    Manager::Player->RemoveExtraScript();

    Chatrooms rooms = FindRooms();
    // The first room decides for the whole day whether groups are used. The sort is stable, so
    // rooms of one group keep their order: groups 2, 1, 2 become 1, 2, 2, with the two rooms of
    // group 2 as they were.
    if (!rooms.empty() && rooms.front()->GroupId > 0) std::ranges::stable_sort(rooms, {}, &Chatroom::GroupId);
    // FindRooms has to run before this test, and the test before the rows are made, so a day that
    // is turned away leaves nothing half built.
    if (!CanShow(rooms)) return ReturnToDays();
    Control::UserInterface::SoftLoadingViewOblirerate();

    for (const auto& room : rooms) AddItemsOf(room);
    ResizeScrollRect();
}

Chatrooms BoardManager::FindRooms() {
    if (!Replay::IsSeasonalStory()) return Rooms::GetExtraChatrooms(Days::SelectedDay());
    // Special days are looked up from 0, so day 2 is asked for as 1. The day found replaces the
    // selected one, which later steps then read.
    const auto day = Days::GetSpecialDay(Days::SelectedDay()->Number - 1);
    if (!day) return {};
    Days::SetSelectedDay(day);
    const Chatrooms rooms = RemoveDuplicationChatroom(Special::GetSpecialChatrooms({day}, true, true, true));
    // The novels are kept apart from the returned rooms, so that AddStoryItemChild can check a
    // room's novel against them.
    storyRooms = Special::GetSpecialStoryRooms({day}, true, true, true);
    return rooms;
}

void BoardManager::AddItemsOf(const ChatroomPtr& room) {
    // A party gets a single row and nothing else. Another room can give two rows, one for its chat
    // or heading and one for its novel.
    if (room->AsParty()) return AddPartyroomChild(room);
    if (room->HasNormalMode()) {
        const bool isHeading = Text::Contains(room->ScriptName(), "ending") || room->Section == "-1";
        isHeading ? AddTitleItemChild(HeadingOf(*room)) : AddRoomItemChild(room);
    }
    if (room->HasStoryMode()) AddStoryItemChild(room);
}

void BoardManager::AddPartyroomChild(const ChatroomPtr& room) {
    const Partyroom& party = *room->AsParty();
    // A party outside the Ivrel story keeps this type; for an Ivrel party the good ending's name
    // decides between the two ending looks, so that ending must be set.
    auto type = ePartyItemType::CommonParty;
    if (party.IsIvrelPartyRoom())
        type = party.GoodEnding->Name == IVREL::GOOD_ENDING ? ePartyItemType::GoodEnding : ePartyItemType::NormalEnding;

    const auto item = Platform::Instantiate<PartyItem>(PartyItem::kTemplate, scrollContent);
    item->SetActiveType(type, [room] { LoadParty(room); });
    children.push_back(item->Self());
}

void BoardManager::AddTitleItemChild(const std::string& text) {
    const auto item = Platform::Object::Instantiate("Replay/ExtraTitleItem", scrollContent);
    // The template has to keep a child named "titleText" that carries a label.
    item.Child("titleText").As<Platform::Label>().SetText(text);
    children.push_back(item);
}

void BoardManager::AddRoomItemChild(const ChatroomPtr& room) {
    // A section such as "3-1" gets no chat row, though AddItemsOf may still add the room's novel.
    // Section "-1" does not come this far, as it became a heading.
    if (Text::Contains(room->Section, "-")) return;
    const Versions played = ReplayableVersions(room);
    // The two buttons differ in the version that they ask for, "absent" or "participation"; the
    // played flag passed along with each action tells the item whether that version is available.
    const Platform::Action watch = [room] {
        Audio::StartSfx(SFX::MUSIC_HARP_DUO_MID);
        LoadChatroom(room, "absent");
    };
    const auto item = Platform::Instantiate<ExtraRoomItem>(ExtraRoomItem::kTemplate, scrollContent);
    item->Self().SetName("room_" + room->Section);
    item->SetTimeText(room->GetFormattedStartTime(), played)
        .SetTitleText(room->GetLocalizedTitle(), played)
        .SetImages(*room, played)
        .SetButtonState(*room, played)
        .SetAbsentButtonAction(watch, played.absent)
        .SetParticipationButtonAction([room] { LoadChatroom(room, "participation"); }, played.participation);
    children.push_back(item->Self());
}

void BoardManager::AddStoryItemChild(const ChatroomPtr& room) {
    const Record record = FindOrCreateRecord(room);
    const bool isEnding = kSpecialEndings.Contains(room->ScriptName()) &&
                          (GamePlay::InTestingMode || IsClearedSpecialEndingVisualNovel(*room));
    // Rooms are matched by story title, not by pointer, so another object for the same novel
    // counts too.
    const bool isOffered = std::ranges::count(storyRooms, room->StoryTitle, &Chatroom::StoryTitle) > 0;
    // In a seasonal story outside testing mode, a novel needs a reason to show: it is a cleared
    // special ending, or the day offers it and the player has seen it. Other stories skip this
    // test and get the row.
    if (Replay::IsSeasonalStory() && !GamePlay::InTestingMode && !isEnding && !(isOffered && HasSeenNovel(*room)))
        return;

    const auto item = Platform::Instantiate<StoryItem>(StoryItem::kTemplate, scrollContent);
    item->Self().SetName("story_" + room->Section);
    // Only special stories other than the Ivrel one set a title here; the rest keep what the
    // template shows. "{0}" in the translation stands for the player's name.
    if (Special::CheckSpecialRouteInExtra() && !Special::CheckIvrelAfterRouteInExtra()) {
        item->SetTitleText(
            Text::Replace(Translation::GetOptional(room->OriginalStoryTitle), "{0}", Manager::GetPlayerName()));
    }
    const auto picture = [&](bool hover) {
        return SpriteControl::General::ResolveStoryButtonImage(room->StoryParticipants, Extra::SelectRoute, hover);
    };
    item->SetButtonSprites(picture(false), picture(true));
    // The room, the record and the ending flag are copied into the action, as they are local to
    // this call and the tap comes later.
    item->SetButtonAction([=] { LoadNovel(room, record, isEnding); });
    children.push_back(item->Self());
}

}  // namespace Nimbra::ExtraChatroomList

NIMBRA_COMPONENT(Nimbra::ExtraChatroomList::BoardManager)
