/*
 * Builds the rows of the panel for the character in the hub's selectedEndingType, which therefore
 * has to be set before AddRows runs. Torvane first gets the way to the DLC episode, then come the
 * stories found in a fixed table, then Tolvek's menu row, and last the entry to the free talks.
 * Playing a story is left to the row itself, while the menu row and the free-talk entry ask the
 * hub for another panel. GamePlay::InFreeTalk outlives the panel and sends a returning player
 * straight on to the free talks.
 */
#include "extras/after_ending/after_ending_item.h"
#include "extras/after_ending/board_manager.h"
#include "extras/row_list.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/route.h"
#include "progress/cloud/manager.h"

namespace Nimbra::AfterEnding {
namespace Component {

/// The way from Torvane's panel to the Daltorvane episode. It can always be pressed.
class BadAfterItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "AfterEnding/BadAfterItem";

    void Initialize() {
        // Ownership rules out both marks. A player without the DLC sees the row locked, and faded
        // as well until the bad route is cleared: not owned but cleared gives locked without
        // faded.
        const bool owned = Cloud::Manager::Player->User->IsDaltorvaneDlcBuy;
        Self().Set("locked", !owned);
        Self().Set("faded", !owned && !Control::Route::IsDaltorvaneBadRouteClear());
        button.SetAction([] { UI::DLCHelper::EnterDalTorvaneDlc(); });
    }

private:
    Platform::Button button{this, "button"};
};

}  // namespace Component

namespace {

namespace TYPE = Constants::AFTER_ENDING::TYPE;
using Control::GamePlay;
using DataModel::eChatRoom;
using DataModel::eScritpDialogue;
using DataModel::NXDataTable;
using PANEL = BoardManager::PANEL;
using BACKGROUND_TYPE = BoardManager::BACKGROUND_TYPE;

struct Story {
    const char* npc;
    eChatRoom rooms;
    eScritpDialogue script;
};

// Tolvek has no row here, so GetAfterEndingList gives nothing for him and AddRows adds his menu
// row instead.
constexpr Story kStories[] = {
    {TYPE::TORVANE, eChatRoom::TORVANE_AFTER_ENDING, eScritpDialogue::TORVANE_AFTER_END},
    {TYPE::DRAV, eChatRoom::DRAV_AFTER_ENDING, eScritpDialogue::DRAV_AFTER_END},
    {TYPE::CORVIN, eChatRoom::CORVIN_AFTER_ENDING, eScritpDialogue::CORVIN_AFTER_END},
    {TYPE::PELLARO, eChatRoom::PELLARO_AFTER_ENDING, eScritpDialogue::PELLARO_AFTER_END},
    {TYPE::MIRELKA, eChatRoom::MIRELKA_AFTER_ENDING, eScritpDialogue::MIRELKA_AFTER_END},
    {TYPE::SOREL, eChatRoom::IVREL_AFTER_1, eScritpDialogue::PROLOGUE_IVREL},
};

// Goes through the whole table without stopping at a match, so a second row for the same character
// would give a second story. A code that is not in the table gives an empty list, and AddRows then
// adds no story row.
std::vector<AfterEndingInformation> GetAfterEndingList(const std::string& npc) {
    std::vector<AfterEndingInformation> list;
    for (const Story& story : kStories) {
        if (npc != story.npc) continue;
        const auto rooms = NXDataTable::GetChatroom(story.rooms);
        // front() on an empty list is undefined, so a story whose rooms are not found is still
        // listed, with a null room.
        list.push_back({Constants::AFTER_ENDING::THEME::ORIGINAL, rooms.empty() ? nullptr : rooms.front(),
                        NXDataTable::GetDialogueScript(story.script)});
    }
    return list;
}

}  // namespace

/// What one character offers after their ending.
class CharacterEndingPanel : public RowList {
    void AddRows() override {
        using AfterEnding::Component::BadAfterItem;
        const std::string npcName = hub->selectedEndingType;
        if (npcName == TYPE::TORVANE) AddRow<BadAfterItem>("daltorvaneRow")->Initialize();
        for (const auto& story : GetAfterEndingList(npcName))
            AddRow<AfterEndingItem>("storyRow")->Initialize(npcName, story);
        if (npcName == TYPE::TOLVEK) {
            AddRow<AfterEndingItem>("storyRow")->InitializeAsMenu(npcName, Guard([this] {
                                                                      hub->StartChangePanel(PANEL::TOLVEK_AFTERENDING,
                                                                                            BACKGROUND_TYPE::NORMAL);
                                                                  }));
        }
        AddRow("AfterEnding/FreeTalkEntry", "freeTalkRow")
            .Child("button")
            .As<Platform::Button>()
            .SetAction(Guard([this] {
                // Set before the change of panel; the next AddRows of this panel reads it and
                // clears it in one step.
                GamePlay::InFreeTalk = true;
                OpenFreeTalks();
            }));
        // The player is on the way back from a free talk.
        if (std::exchange(GamePlay::InFreeTalk, false)) OpenFreeTalks();
    }

    // Used by the click and by AddRows itself, which can thus ask for the next panel while this
    // one is still being filled.
    void OpenFreeTalks() { hub->StartChangePanel(PANEL::FREE_TALK, BACKGROUND_TYPE::CHARACTER); }

    Platform::Link<BoardManager> hub{this, "hub"};
};

}  // namespace Nimbra::AfterEnding

NIMBRA_COMPONENT(Nimbra::AfterEnding::CharacterEndingPanel)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::BadAfterItem)
