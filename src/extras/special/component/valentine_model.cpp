/*
 * Shows one character's Valentine chat as open or locked, and leads from a tap to the chat scene.
 * Setup reads the state from the save and ReflashUI gives the button its action. For a locked item
 * the path runs through BuyItem, which asks the server about the sale, OfferUnlock, which shows
 * the price, and Unlock, which pays. The chat loads only from an open item or from the callback of
 * a successful unlock.
 */
#include "extras/special/component/valentine_model.h"

#include "extras/after_ending/npc_name_module.h"
#include "extras/hourglass_purchase.h"
#include "extras/special/sale_price.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Special::Component {
namespace {

using Cloud::Manager;
using Constants::NAMES::CHARACTERS;
using Control::Extra;
using DataModel::NXDataTable;
using Event::EventManager;
using Localization::Translation;

/// One event serves both seasons; its message says which it is.
constexpr auto kSaleEvent = Constants::EVENT::CODE::CHRISTMAS_DISCOUNT;

/// Each names both a group of rooms and a script.
const Constants::TextMap kRooms{{"h", "TORVANE_VALENTINE"},
                                {"g", "DRAV_VALENTINE"},
                                {"s", "CORVIN_VALENTINE"},
                                {"y", "PELLARO_VALENTINE"},
                                {"j", "MIRELKA_VALENTINE"}};

}  // namespace

void ValentineModel::Setup(const std::string& npcName) {
    _npcName = npcName;
    npcNameModule->SetDataFromCloudPhotos(npcName);
    // Without a loaded player the name is still shown, but the button gets no action here.
    if (!Manager::Player) return;
    const int position = CHARACTERS.IndexOf(npcName);
    // A character's place in CHARACTERS is also the place of its flag in AE_VD, so changing the
    // order of that list would mix up what players have unlocked. A code outside the list has a
    // negative place and keeps the item's present state.
    ReflashUI(position < 0 ? _isOpened : Cloud::Save::Flags::IsSet(Manager::Player->User->AE_VD, position));
}

void ValentineModel::ReflashUI(bool isOpen) {
    _isOpened = isOpen;
    Self().Set("opened", isOpen);
    viewButton.SetAction(Guard([this] { _isOpened ? LoadSpecialDialogue() : BuyItem(); }));
}

void ValentineModel::BuyItem() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_OK_SHORT);
    EventManager::IsActiveEventByServer(kSaleEvent, Guard([this](bool active) { OfferUnlock(active); }));
}

void ValentineModel::OfferUnlock(bool saleEventIsActive) {
    int price = EventManager::GetHourGlassCost(Event::eContentType::valentine_dlc, Event::eContentValueType::unlockCost,
                                               Constants::HOURGLASS_COST::AFTER_ENDING::UNLOCK_VALENTINE_AFTER_ENDING);
    int formerPrice = 0;
    std::string text = Translation::Get("valentine.buy_popup_notice");
    // The event is fetched only when the server calls it active, so a null here covers both an
    // inactive event and one that is not found.
    const auto sale = saleEventIsActive ? EventManager::GetCloudEventByEventCode(kSaleEvent) : nullptr;
    if (sale && EventManager::IsCloudEventByEventCodeActive(kSaleEvent) == Constants::EVENT::BGMEVENTCODE::VALENTINE) {
        // The exchange moves the full price into formerPrice and leaves the reduced one in price:
        // 30 at 50 percent gives 30 and 15. Without a sale formerPrice stays 0.
        formerPrice = std::exchange(price, SalePrice::OfValentineDay(price, sale->GetEventDiscountPercentage()));
        text += Translation::Get("valentine.buy_popup_notice.sale");
    }
    // Built after the price is final and holding a copy of it, so the amount shown, checked and
    // paid is the same.
    const Platform::Action pay = Guard([this, price] { Unlock(price); });
    Control::UserInterface::ShowPopup(text, {.okEvent = [=] { HourglassPurchase::CheckBalance(price, pay); },
                                             .buyAmount = price,
                                             .okText = Translation::Get("dialogue.popup.buy.button"),
                                             .originbuyAmount = formerPrice});
}

void ValentineModel::Unlock(int price) {
    // The item is redrawn as open before the chat loads, so a later tap goes straight to the chat.
    // After a failure it stays locked.
    const auto unlocked = Guard([this] {
        Extra::CanGiveNotice = true;
        ReflashUI(true);
        LoadSpecialDialogue();
    });
    Manager::UnlockValentineDay(price, Cloud::Save::User::GetCharactesIndex(_npcName), _npcName,
                                Constants::AFTER_ENDING::THEME::VALENTINE, unlocked, HourglassPurchase::ReportFailure);
}

void ValentineModel::LoadSpecialDialogue() {
    const auto info = GetChatRoomInfo();
    // A code without a room ends here, before any of the global modes below is switched on.
    if (!info) return;
    Extra::AfterEndingMode = true;
    Extra::ExtraMode = true;
    Control::ValentineSpecial::SetValentine(true);
    Control::Level::LoadSpecialDialogueScene(info->Chatroom, info->Script, false);
}

std::optional<AfterEnding::AfterEndingInformation> ValentineModel::GetChatRoomInfo() const {
    if (!kRooms.contains(_npcName)) return std::nullopt;
    const std::string& key = kRooms.at(_npcName);
    const auto rooms = NXDataTable::GetChatroom(key);
    return AfterEnding::AfterEndingInformation{
        Constants::AFTER_ENDING::THEME::VALENTINE, rooms.empty() ? nullptr : rooms.front(),
        NXDataTable::GetDialogueScript(key), !Manager::HasUnlockedValentineContent()};
}

}  // namespace Nimbra::Special::Component

NIMBRA_COMPONENT(Nimbra::Special::Component::ValentineModel)
