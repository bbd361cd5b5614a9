/*
 * Shows the save slots for either saving or loading, as the static `STATE` says when the screen
 * starts. `RefreshList` rebuilds every row from the cloud's slot map, and storing, overwriting and
 * deleting all receive `RefreshWithPopup` as their final step, so the rows follow the data.
 * Loading instead leaves the screen through a chain of callbacks: confirmation, scene preparation,
 * balance check, purchase and entry into the game.
 */
#include "timeline/save_state_list/board_manager.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "guests/email_box/data_arbitrator.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/slot_purchase.h"
#include "web_service/login/login_base.h"

namespace Nimbra::SaveStateList {
namespace {

namespace SAVE_STATE = Constants::SAVE_STATE;
using Cloud::Manager;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using namespace Control::LoadingSteps;
using SlotPtr = std::shared_ptr<Cloud::Save::SaveState>;

void Confirm(const char* key, int index, const Action& ok) {
    UserInterface::ShowPopup(Translation::GetFormat(key, index), {.okEvent = ok});
}

// The checks run when the row is clicked, not when it is built. Login comes first because `Player`
// is dereferenced next, and a current state whose start timestamp is 0 or less counts as no game
// to save.
void OfferToSave(const char* key, int index, const Action& save) {
    if (!Manager::IsLoggedIn()) {
        UserInterface::ShowPopup("No player save data!");
    } else if (const auto live = Manager::Player->CurrentSaveState; !live || live->GameStartTimestamp <= 0) {
        UserInterface::ShowPopup("No save data!");
    } else {
        Confirm(key, index, save);
    }
}

void OfferAnotherSlot() {
    constexpr int price = Constants::HOURGLASS_COST::SAVE_STATE::UNLOCK_SLOT;
    // The server refuses a slot that the balance does not cover without saying why, so the balance is checked first,
    // and a player short of it is offered the ways to find more.
    const Action buy = [] {
        ShowSaving();
        // After a successful unlock the save list is loaded anew, so its rows are built with the
        // new purchase count. If the balance is too low, the callback only removes the saving
        // view.
        Manager::CanConsumeHourglasses(
            price, [] { Manager::UnlockSaveSlot(price, [] { Level::LoadSaveStateList(SAVE_STATE::SAVE, false); }); },
            UserInterface::SoftLoadingViewOblirerate);
    };
    UserInterface::ShowPopup(Translation::GetFormat("save_state.buy_save_slot", price),
                             {.okEvent = buy, .buyAmount = price});
}

void EnterLoadedGame(const std::string& route) {
    // Reset before the game boots, so that a value left over from the previous game does not carry
    // into the loaded one.
    EmailBox::DataArbitrator::WasPatchInvoked = false;
    Control::GamePlay::Bootstrap(route, [] {
        // Waits for the boot to finish, so the tray reads the loaded game's values before the main
        // menu opens.
        Layout::Tray::RefreshHeartHourglassDisplayValues();
        Level::LoadScene("MainMenu", true);
    });
}

// Defined in reverse order of running: `checkBalance` follows the scene preparation, then comes
// `buy`, then entry into the game. The callbacks hold the slot by shared pointer, so it outlives
// the row it came from. A backup takes the same path with a price of 0.
void Load(const SlotPtr& slot, int price) {
    // The route is read from the slot only once the purchase has reported back.
    const Action buy = [=] { Cloud::SlotPurchase::Load(slot, price, [slot] { EnterLoadedGame(slot->Route); }); };
    const Action checkBalance = [=] {
        ShowLoading();
        Manager::CanConsumeHourglasses(price, buy, UserInterface::SoftLoadingViewOblirerate);
    };
    Control::Extra::SetOffExtraMode();
    ShowLoading();
    Level::LoadMainSceneAfterLoad(checkBalance, slot->Route);
}

void OfferToLoad(const SlotPtr& slot) {
    const bool isBackup = slot->Index == SAVE_STATE::BACKUP_SLOT;
    const int price = isBackup ? 0 : Constants::PRICE::LOAD_HG_PRICE;
    int loadDay = slot->PrepareLoadTime();
    // Keeps the day shown for a Christmas route between 1 and one past its last day, so 0 becomes
    // 1. The value goes into the popup's text only; `Load` does not receive it.
    if (Control::Special::IsChristmasRoute(slot->Route))
        loadDay = std::clamp(loadDay, 1, Constants::DAYS_LIMIT::CHRISTMAS_MAX_DAY + 1);

    std::string notice = Translation::Get("load.how_loading_works_notice");
    if (isBackup) notice += Translation::Get("load.backup_free");
    // The placeholders are filled in this order: save time, load time, price. The backup's extra
    // sentence is joined on before formatting, so it can use them too.
    UserInterface::ShowPopup(
        Platform::Text::Format(notice, slot->GetPrettyLoadSaveTime(), slot->GetPrettyLoadLoadTime(loadDay), price),
        {.okEvent = [=] { Load(slot, price); }, .buyAmount = price});
}

}  // namespace

void BoardManager::Start() {
    Threading::MainThread::backToPreviousSceneAction = BackToSettings;
    BackButton.SetAction(BackToSettings);
    backupDataDateTime.SetText(Platform::StoredSettings::GetString("prefs.backup_datetime"));
    backupDescription.SetText(Translation::Get("text.title.last_used_hourglass"));

    const bool saves = STATE == SAVE_STATE::SAVE;
    if (saves && Manager::IsGuest()) UserInterface::ShowPopup(Login::LoginBase::GuestWarningText());
    UserInterface::SetTitleBannerText(saves ? Constants::TITLE_BANNER::SAVE : Constants::TITLE_BANNER::LOAD);
    // Measured before the first `RefreshList`, while no rows have been added to the content.
    initialOffset = scrollContent.Height();
    RefreshList(false);
}

void BoardManager::BackToSettings() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Level::LoadPreviousScene();
}

void BoardManager::RefreshList(bool showPopup) {
    ClearChildren();
    if (showPopup) UserInterface::ShowPopup(Translation::Get("save_state.Saved"));

    const auto slots = Manager::GetSaveStateMap(false);
    if (STATE == SAVE_STATE::SAVE) {
        // Saving shows a row for each slot number, counted from 1, whether filled or not. Loading
        // shows existing saves only.
        for (int index = 1; index <= SAVE_STATE::SLOT_COUNT; ++index)
            slots.contains(index) ? AddOverwriteSaveChild(slots.at(index)) : AddNewSaveChild(index);
    } else {
        // The backup has its own field and is listed first; the loop below skips its index so that
        // it does not appear twice.
        if (Manager::Player && Manager::Player->BackupSaveState) AddLoadChild(Manager::Player->BackupSaveState);
        for (const auto& [index, slot] : slots) {
            if (index != SAVE_STATE::BACKUP_SLOT) AddLoadChild(slot);
        }
    }
    // Set once the rows are in place. It is true, for example, when loading with no backup and no
    // saved slots.
    Self().Set("empty", children.empty());
    ResizeScrollRect();
}

// The cloud calls this when its work is done, possibly after the player has left the screen, hence
// `Guard`.
Action BoardManager::RefreshWithPopup() {
    return Guard([this] { RefreshList(true); });
}

void BoardManager::AddOverwriteSaveChild(const Slot& slot) {
    const Action overwrite = [slot, done = RefreshWithPopup()] {
        // The elapsed days are calculated when the player confirms, so time spent on this screen
        // is included.
        Manager::Player->OverwriteExistingSaveStateData(slot, Manager::CalculateElapsedDays(true), done);
    };
    AddChild(slot, slot->Index).SetMainButtonAction([=] {
        OfferToSave("save_state.overwrite", slot->Index, overwrite);
    });
}

void BoardManager::AddNewSaveChild(int index) {
    StateSlot& item = AddChild(nullptr, index);
    // With three slots purchased, row 3 can be saved to and row 4 is locked. A locked row gets the
    // purchase offer and no save action.
    if (Manager::GetSaveStatePurchaseCount() < index) {
        item.SetLockedButtonAction(OfferAnotherSlot);
        return;
    }
    const Action save = [index, done = RefreshWithPopup()] {
        Manager::Player->StoreNewSaveStateData(index, Manager::CalculateElapsedDays(true), done);
    };
    item.SetMainButtonAction([=] { OfferToSave("save_state.save", index, save); });
}

void BoardManager::AddLoadChild(const Slot& slot) {
    AddChild(slot, slot->Index).SetMainButtonAction([slot] { OfferToLoad(slot); });
}

BoardManager::StateSlot& BoardManager::AddChild(const Slot& slot, int index) {
    const auto item = Platform::Instantiate<StateSlot>(StateSlot::kTemplate, scrollContent);
    item->SetIndex(index).SetDataFromCloudSave(slot);
    // Recorded before the early return, so that empty rows are also counted and cleared at the
    // next refresh.
    children.push_back(item->Self());
    // An empty slot has nothing to delete, so it gets no trash action.
    if (!slot) return *item;

    const Action erase = [slot, done = RefreshWithPopup()] { Manager::Player->DeleteExistingSaveState(slot, done); };
    return item->SetTrashButtonAction([=] { Confirm("save_state.delete", index, erase); });
}

}  // namespace Nimbra::SaveStateList

NIMBRA_COMPONENT(Nimbra::SaveStateList::BoardManager)
