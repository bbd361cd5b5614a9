/*
 * Fills one row of the panel and, on a click, plays its story or first offers it for hourglasses.
 * Lock and price are worked out afresh by `RefreshButtonState`, at the start and again after a
 * purchase. The story that `IsIvrelAfter` tells apart has its own purchase flag, price and
 * entrance, so each of those steps branches on it.
 */
#include "extras/after_ending/after_ending_item.h"

#include "extras/hourglass_purchase.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/audio.h"
#include "progress/cloud/manager.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::AfterEnding {

using Cloud::Manager;
using Control::GamePlay;

namespace {

// Free of the row, since a purchase can finish after the row's panel has closed.
void Play(const AfterEndingInformation& story) {
    Control::LoadingSteps::ShowLoading();
    Control::Level::LoadSpecialDialogueScene(story.Chatroom, story.Script, false);
}

}  // namespace

void AfterEndingItem::Initialize(const std::string& code, const AfterEndingInformation& endingInformation) {
    npc = code;
    storyInformation = endingInformation;
    Self().Set("npc", npc);
    button.SetAction(Guard([this] { OnClick(); }));
    RefreshButtonState();
}

// Stores neither code nor story, so `RefreshButtonState` and `LoadSpecialDialogue` have nothing to
// work with on such a row.
void AfterEndingItem::InitializeAsMenu(const std::string& code, const Platform::Action& clickAction) {
    Self().Set("npc", code);
    button.SetAction(clickAction);
}

void AfterEndingItem::RefreshButtonState() {
    Self().Set("locked", !IsOwned());
    Self().Set("price", Price());
    Self().Set("isNew", storyInformation.ShowAsNew);
    if (IsIvrelAfter()) return;
    // Noted for `BoardManager::ReopenPanel`, which opens this character's panel again when the
    // board next starts.
    GamePlay::InAfterAnding = true;
    GamePlay::InAfterEndingType = npc;
}

bool AfterEndingItem::IsIvrelAfter() const { return npc == Constants::AFTER_ENDING::TYPE::SOREL; }

// Reads the player's data, so a player must be loaded before a row is initialised.
bool AfterEndingItem::IsOwned() const {
    const auto& user = *Manager::Player->User;
    return IsIvrelAfter() ? user.IsIvrelAfterBuy : user.IsAlreadyOwnedAfterEnding(npc, storyInformation.Theme);
}

int AfterEndingItem::Price() const {
    if (IsIvrelAfter()) {
        const auto* info = DataModel::NXDataTable::GetDLCInfo(Constants::DLC_ITEM::eDLCType::IvrelAfter);
        // A missing table entry shows as a price of 0.
        return info ? info->GetCost() : 0;
    }
    return Event::EventManager::GetHourGlassCost(Event::eContentType::after_ending,
                                                 Event::eContentValueType::unlockCost,
                                                 Constants::HOURGLASS_COST::AFTER_ENDING::UNLOCK_AFTER_ENDING);
}

void AfterEndingItem::OnClick() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_OK_SHORT);
    if (IsIvrelAfter() || IsOwned() || GamePlay::InTestingMode) return LoadSpecialDialogue();

    // The back key can close the panel under the question: what was paid for still plays.
    const Platform::Action unlocked = [refresh = Guard([this] { RefreshButtonState(); }),
                                       story = storyInformation]() mutable {
        refresh();
        Play(story);
    };
    // Read once, so the price in the question is the one passed on to the unlock.
    const int price = Price();
    HourglassPurchase::Offer("after_ending.unlock_after_ending", price,
                             [price, unlocked, npc = npc, theme = storyInformation.Theme] {
                                 // Works on copies of the code and theme, so it needs nothing of
                                 // the row by then.
                                 Manager::UnlockAfterEnding(price, Cloud::Save::User::GetCharactesIndex(npc), npc,
                                                            theme, unlocked, HourglassPurchase::ReportFailure);
                             });
}

void AfterEndingItem::LoadSpecialDialogue() const {
    if (IsIvrelAfter()) return UI::DLCHelper::EnterIvrelAfter();
    Play(storyInformation);
}

}  // namespace Nimbra::AfterEnding

NIMBRA_COMPONENT(Nimbra::AfterEnding::AfterEndingItem)
