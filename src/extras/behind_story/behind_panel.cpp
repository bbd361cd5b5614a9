/*
 * Fills the two lists of the behind stories, episodes and free talks, with the rows of the board's
 * owner, and decides what a click on a row does. An episode click either goes straight to
 * UnlockAndPlay or first offers the purchase; the scene is loaded from the callback of the unlock.
 * The free talks are reached through the last row of the episode list, which opens once all
 * episodes are open.
 */
#include "extras/behind_story/behind_panel.h"

#include "extras/behind_story/board_manager.h"
#include "extras/hourglass_purchase.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/config/ui_util.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "script_engine/archive/script.h"

namespace Nimbra::BeHindStory {
namespace {

namespace SFX = Constants::AUDIO::SFX;
using Cloud::Manager;
using Control::Audio;
using DataModel::BehindDataModel;
using DataModel::NXDataTable;
using Localization::Translation;

// An episode without a price counts as opened even while its flag in the save is not set.
bool IsOpened(const BehindDataModel& row) {
    return row._OpenCost == 0 || Manager::Player->User->IsOpenedFromBehindStory(row._EpisodeIndex);
}

// Wraps the script in a room made just for this showing, with the section number as text, and
// loads both as a special dialogue.
void Play(const BehindDataModel& row) {
    const auto script =
        std::make_shared<Archive::Script>(row._ScriptName, row._ScriptAbsentFile, row._ScriptPresentFile);
    const auto room = ChatroomList::Chatroom::Make(script, std::to_string(row._Section), row._StartTime,
                                                   {.storyTitle = row._StoryTitle});
    Control::Level::LoadSpecialDialogueScene(room, script);
}

/// Asks the server only for an episode whose flag is not set yet. A free one needs it too, to open the free talks.
void UnlockAndPlay(const BehindDataModel& row) {
    // The callback holds its own copy of the row, so it does not depend on the caller's reference
    // when it runs.
    Manager::UnlockBehindStoryEpisode(
        row._EpisodeIndex, row._OpenCost, [row] { Play(row); }, HourglassPurchase::ReportFailure);
}

void EpisodeButtonClick(const BehindDataModel& row) {
    Audio::StartSfx(SFX::MUSIC_HARP_QUESTION);
    // An opened episode skips the price question but still goes through the unlock, since a free
    // one may not have its flag yet.
    if (IsOpened(row)) return UnlockAndPlay(row);
    HourglassPurchase::Offer("nerith.episode.buy.message", row._OpenCost, [row] { UnlockAndPlay(row); });
}

}  // namespace

namespace Component {

class BehindEpItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "BeHindStory/BehindEpItem";

    void Setup(const BehindDataModel& row) {
        Self().Set("title", row._ListTitle);
        Self().Set("price", row._OpenCost);
        // The lock shown is the state at Setup; a click asks IsOpened again.
        Self().Set("locked", !IsOpened(row));
        epButton.SetAction([row] { EpisodeButtonClick(row); });
    }

private:
    Platform::Button epButton{this, "button"};
};

/// A free talk, or the way to them.
class FreetalkItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "BeHindStory/FreetalkItem";

    void Setup(const DataModel::BehindFreeTalkDataModel& row, bool isOpened) {
        // Keeps only the voice name, which is all that the scene needs, and sets the behind story
        // flag before the scene loads.
        const Platform::Action play = [voice = row._VoiceName] {
            Control::Extra::IsBeHindStory = true;
            Audio::StartSfx(SFX::MUSIC_HARP_DUO_MID);
            Control::Level::LoadFreeTalkScene(voice);
        };
        SetButtonMode("Free Talk - " + Translation::Get(row._NameKey), isOpened, play, row._LockMessage);
    }

    // The title is shown as it is, while lockKey is a translation key. A locked row stays
    // clickable: its click explains the lock instead of running onClick.
    void SetButtonMode(const std::string& title, bool isOpened, const Platform::Action& onClick,
                       const std::string& lockKey) {
        const Platform::Action explain = [lockKey] { Control::UserInterface::ShowPopup(Translation::Get(lockKey)); };
        Self().Set("title", title);
        Self().Set("locked", !isOpened);
        button.SetAction(isOpened ? onClick : explain);
    }

private:
    Platform::Button button{this, "button"};
};

}  // namespace Component

void BehindPanel::AddRows() {
    using namespace BeHindStory::Component;
    for (const auto& row : NXDataTable::_BehindEpList) {
        // The table also holds other owners' episodes.
        if (row._EpisodeOwnerName != BoardManager::kOwner) continue;
        AddRow<BehindEpItem>("episode_" + std::to_string(row._Section))->Setup(row);
    }
    const auto entry = AddRow<FreetalkItem>("freeTalkRow");
    entry->SetButtonMode("Free Talk", Manager::Player->User->IsAllOpenedFromBehindStory(BoardManager::kOwner),
                         Guard([this] { boardManager->StartChangePanel(BoardManager::PANEL::FREE_TALK); }),
                         "behind.nerith_freetalk_notice");
    // Remembered so that the board can scroll to this row when it announces the free talks.
    centerItemTarget = entry->Self();
}

void BehindPanel::SetCenterFreeTalkItem() {
    // There is no target until AddRows has run; the call then does nothing.
    if (centerItemTarget) Constants::UIUtil::CenterOnItem(centerItemTarget, scrollContent, scrollRect);
}

class FreetalkPanel : public RowList {
    void AddRows() override {
        for (const auto& row : NXDataTable::_BehindFreeTalk) {
            if (row._Owner != BoardManager::kOwner) continue;
            // Each talk is passed as opened, because the check that all episodes are open belongs
            // to the entry row in BehindPanel. The row's lock message therefore stays unused here.
            AddRow<BeHindStory::Component::FreetalkItem>("talk_" + row._VoiceName)->Setup(row, true);
        }
    }
};

}  // namespace Nimbra::BeHindStory

NIMBRA_COMPONENT(Nimbra::BeHindStory::BehindPanel)
NIMBRA_COMPONENT(Nimbra::BeHindStory::FreetalkPanel)
NIMBRA_COMPONENT(Nimbra::BeHindStory::Component::BehindEpItem)
NIMBRA_COMPONENT(Nimbra::BeHindStory::Component::FreetalkItem)
