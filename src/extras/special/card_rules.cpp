/*
 * Answers questions about a special-content card from its table row, the player's saved data and
 * the running events: whether it may turn, is owned, can be replayed or is on sale. The functions
 * change nothing and keep no state. The Christmas and Valentine sales share one cloud event, so
 * the season it names tells them apart.
 */
#include "extras/special/card_rules.h"

#include "game_flow/control/route.h"
#include "platform/text.h"
#include "progress/cloud/save/flags.h"
#include "progress/cloud/save/user.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Special::CardRules {
namespace {

namespace Flags = Cloud::Save::Flags;
using Constants::DLC_ITEM::eDLCType;
using Constants::EVENT::BGMEVENTCODE;
using Constants::EVENT::CODE;
using Control::Route;
using Event::EventManager;

/// The Christmas sale's event also names the Valentine season.
BGMEVENTCODE Season() { return EventManager::IsCloudEventByEventCodeActive(CODE::CHRISTMAS_DISCOUNT); }

}  // namespace

// An open type that is not listed gives no value, which callers must keep apart from false, the
// answer for a condition not yet met.
std::optional<bool> MayTurn(const Info& info, const User& user) {
    const std::string& check = info._OpenType;
    if (check == "needCost" || check == "none") return true;
    if (check == "checkTolvek") return user.IsClearGoodOrBadEnding(Constants::NAMES::TOLVEK);
    // Having bought the story is enough, even without the good ending.
    if (check == "checkivrelAfter") return Route::IsClearSorelGoodEnding() || user.IsIvrelAfterBuy;
    if (check == "checkNerith") return user.IsClearFirstSecret();
    if (check == "checktorvanebadafter") return user.IsDaltorvaneDlcBuy;
    return std::nullopt;
}

bool IsOwned(const Info& info, const User& user) {
    // Two contents have purchase marks of their own beside the common flags, and content that
    // costs 0 belongs to everyone.
    return (info.IsEqual(eDLCType::IvrelAfter) && user.IsIvrelAfterBuy) ||
           (info.IsEqual(eDLCType::DaltorvaneDLC) && user.IsDaltorvaneDlcBuy) || info.GetCost() == 0 ||
           Flags::IsSet(user.GetSpecial(), info._Idx);
}

bool CanReplay(const Info& info, const User& user) {
    const bool bought = Flags::At(user.GetSpecial(), info._Idx) != '0';
    switch (static_cast<eDLCType>(info._Idx)) {
        case eDLCType::Christmas:
            // Buying is not enough here: at least one flag of the story's own progress must be set
            // too.
            return bought && Flags::Any(user.SP_CC);
        case eDLCType::Aprilfools:
            return bought && Flags::Any(user.SP_FC);
        case eDLCType::IvrelAfter:
            // Depends on the endings alone and does not look at the purchase flag; the next case
            // does the same.
            return Route::IsClearIvrelAfterGoodOrNormalEnding() || Route::IsClearIvrelAfterBadEnding();
        case eDLCType::DaltorvaneDLC:
            return Route::IsDaltorvaneBadRouteClear();
        default:
            return false;
    }
}

// The server's word counts only for codes other than these two. If the season is Valentine, the
// Christmas code gives false and the Valentine code true, whatever serverSaysActive says.
bool ShowsSale(const Info& info, bool serverSaysActive) {
    const auto code = static_cast<CODE>(info._SaleCode);
    if (code == CODE::CHRISTMAS_DISCOUNT) return Season() == BGMEVENTCODE::CHRISTMAS;
    return code == CODE::VALENTINE_DISCOUNT ? Season() == BGMEVENTCODE::VALENTINE : serverSaysActive;
}

float SalePercent(const Info& info) {
    const auto code = static_cast<CODE>(info._SaleCode);
    const auto sale = info._SaleCode > 0 ? EventManager::GetCloudEventByEventCode(code) : nullptr;
    // A code of 0 or less means no sale and asks for no event. The season test keeps the shared
    // event from giving a Christmas discount at Valentine.
    if (!sale || (code == CODE::CHRISTMAS_DISCOUNT && Season() != BGMEVENTCODE::CHRISTMAS)) return 0;
    const float percent = Platform::Text::ParseFloat(sale->Parameter("rate")).value_or(0);
    // Both ends are allowed. A rate of 30 gives 30, while 130, -5 or text that is no number gives
    // 0, so a bad rate means no discount.
    return percent >= 0 && percent <= 100 ? percent : 0;
}

}  // namespace Nimbra::Special::CardRules
