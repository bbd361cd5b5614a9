#include "extras/after_ending/board_manager.h"
#include "extras/after_ending/free_talks.h"
#include "extras/after_ending/freetalk_item.h"
#include "extras/row_list.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"

namespace Nimbra::AfterEnding {

/// The free talks of the character chosen in the hub.
class FreetalkPanel : public RowList {
    void AddRows() override {
        const std::string npcName = hub->selectedEndingType;
        // Every talk leads back here, not only the first.
        Control::GamePlay::InFreeTalk = true;
        Control::GamePlay::InAfterEndingType = npcName;
        for (const auto& talk : FreeTalks::GetFreeTalkList(npcName)) {
            const auto row =
                AddRow<AfterEnding::Component::FreetalkItem>((talk.isSecret ? "secret_" : "talk_") + talk.name);
            row->Initialize(talk.name, talk.canEnter);
            if (talk.isSecret) row->SetTitle(Localization::Translation::Get("text.title.after.ending.secret.story"));
        }
    }

    Platform::Link<BoardManager> hub{this, "hub"};
};

}  // namespace Nimbra::AfterEnding

NIMBRA_COMPONENT(Nimbra::AfterEnding::FreetalkPanel)
