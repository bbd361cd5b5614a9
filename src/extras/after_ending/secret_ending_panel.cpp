/*
 * Lists the episodes of the secret ending chosen in the hub, and plays or sells the one that is
 * clicked. EpisodeButtonClick plays an owned episode at once; for another it makes an offer, and a
 * successful unlock first runs CheckUnlockAdditionalContents and then PlayEpisode. These steps are
 * free functions whose callbacks hold copies, so a purchase does not depend on the row that began
 * it. AddRows also notes the ending in GamePlay before a row can be clicked.
 */
#include "extras/after_ending/after_ending_helper.h"
#include "extras/after_ending/board_manager.h"
#include "extras/after_ending/freetalk_item.h"
#include "extras/hourglass_purchase.h"
#include "extras/row_list.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "progress/cloud/manager.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::AfterEnding {
namespace {

using Cloud::Manager;
using Constants::NAMES::SECRETENDING1;
using Control::GamePlay;
using DataModel::NXDataTable;

int EpisodePrice() {
    return Event::EventManager::GetHourGlassCost(Event::eContentType::secret_ending,
                                                 Event::eContentValueType::unlockCost,
                                                 Constants::HOURGLASS_COST::AFTER_ENDING::UNLOCK_SECRET_EPISODE);
}

// The index counts from 0. A type other than SECRETENDING1 is taken for the second ending.
void PlayEpisode(const std::string& type, int index) {
    using DataModel::eChatRoom;
    using DataModel::eScritpDialogue;
    const bool first = type == SECRETENDING1;
    const auto rooms = NXDataTable::GetChatroom(first ? eChatRoom::SECRET_EPISODE_01 : eChatRoom::SECRET_EPISODE_02);
    // An index past the end of the table passes a null room instead of reading outside the list.
    Control::Level::LoadSpecialDialogueScene(
        index < std::ssize(rooms) ? rooms[index] : nullptr,
        NXDataTable::GetDialogueScript(first ? eScritpDialogue::SE1 : eScritpDialogue::SE2));
}

/// Runs after an unlock, so a full set of episodes has just become one.
void CheckUnlockAdditionalContents(const std::string& type) {
    const auto& user = *Manager::Player->User;
    // Compares with a string of kSecretEpisodes ones, so a single other character or a different
    // length means that the set is not full.
    if ((type == SECRETENDING1 ? user.S1E : user.S2E) == std::string(AfterEndingHelper::kSecretEpisodes, '1')) {
        Control::Extra::CanGiveNotice = true;
    }
}

void EpisodeButtonClick(const std::string& type, int index) {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_HARP_QUESTION);
    // Asked at the click and not when the row was built, so an episode unlocked in the meantime is
    // not offered again.
    if (Manager::Player->User->WasAlreadyOwnSecretEpisode(type, index)) {
        Control::LoadingSteps::ShowSaving(true);
        return PlayEpisode(type, index);
    }
    // Read once per click, so that the offer and the unlock work with the same amount even if the
    // row was drawn with another.
    const int price = EpisodePrice();
    // Runs long after this function has returned, hence the copies. The check comes first because
    // PlayEpisode asks for another scene.
    const Platform::Action unlocked = [=] {
        CheckUnlockAdditionalContents(type);
        PlayEpisode(type, index);
    };
    HourglassPurchase::Offer("after_ending.unlock_secret_episode", price, [=] {
        Manager::UnlockSecretEpisode(price, type, index, unlocked, HourglassPurchase::ReportFailure);
    });
}

}  // namespace

namespace Component {

class SecretEndingEpItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "AfterEnding/SecretEndingEpItem";

    void InitButton(const std::string& type, int index) {
        // Index 0 becomes "Episode 01" and index 9 "Episode 10".
        Self().Set("title", "Episode " + Platform::Text::PadLeft(std::to_string(index + 1), 2, '0'));
        Self().Set("first", type == SECRETENDING1);
        Self().Set("price", EpisodePrice());
        // Testing mode only takes the lock off the row; the click still goes by ownership.
        Self().Set("locked",
                   !GamePlay::InTestingMode && !Manager::Player->User->WasAlreadyOwnSecretEpisode(type, index));
        button.SetAction([=] { EpisodeButtonClick(type, index); });
    }

private:
    Platform::Button button{this, "button"};
};

// Changes the template and the title only. Lock, click and notice stay those of FreetalkItem, so a
// closed "spc_r" shows the Christmas notice.
class SecretFreetalkItem : public FreetalkItem {
public:
    static constexpr char kTemplate[] = "AfterEnding/SecretFreetalkItem";

    std::string GetFreeTalkName(const std::string& ftType) const override {
        return Control::Special::IsChristmasRoute(ftType) ? "X-mas\nFree Talk" : "Free Talk";
    }
};

}  // namespace Component

/// The episodes of a secret ending. The first one also has Nerith's free talks.
class SecretEndingPanel : public RowList {
    void AddRows() override {
        using namespace AfterEnding::Component;
        const std::string type = hub->selectedEndingType;
        // Episodes and talks alike lead back here.
        GamePlay::InAfterAnding = true;
        // Noted here for both endings, before the early return that leaves out the talks.
        GamePlay::InAfterEndingType = type;
        for (int index = 0; index < AfterEndingHelper::kSecretEpisodes; ++index) {
            // The row's name counts from 1, while the index behind it counts from 0: "episode_1"
            // plays index 0.
            AddRow<SecretEndingEpItem>("episode_" + std::to_string(index + 1))->InitButton(type, index);
        }
        // Everything below belongs to the first ending alone.
        if (type != SECRETENDING1) return;
        // This talk is open to everyone; the Christmas one below depends on a cleared special
        // route.
        AddRow<SecretFreetalkItem>("talk_r")->Initialize("r", true);
        AddRow<SecretFreetalkItem>("talk_spc_r")
            ->Initialize("spc_r", Manager::Player->IsClearedSpecialRoute(Constants::SPC_ROUTES::DEFAULT));
    }

    Platform::Link<BoardManager> hub{this, "hub"};
};

}  // namespace Nimbra::AfterEnding

NIMBRA_COMPONENT(Nimbra::AfterEnding::SecretEndingPanel)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::SecretEndingEpItem)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::SecretFreetalkItem)
