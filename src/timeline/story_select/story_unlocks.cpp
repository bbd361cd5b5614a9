/*
 * Sells the locked stories in the same steps: a popup names the price, its confirmation starts the
 * balance check, and the check leads to the unlock request. Offer holds these steps for purchases
 * at a single price; ShowDiscountMessage has its own, because it works with two.
 */
#include "timeline/story_select/story_unlocks.h"

#include "foundation/config/price_constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/user_interface.h"
#include "platform/discount.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::StorySelect {
namespace {

namespace COST = Constants::HOURGLASS_COST::STORY_SELECT;
using Cloud::Manager;
using Control::UserInterface;
using Localization::Translation;

// Loading the scene again makes the board read the user's flags anew, so a story just bought can
// appear open.
void Reload() { Control::Level::LoadScene("StorySelect", true); }

void ReportFailure() { UserInterface::ShowHourGlassContentOpenFailPopup(); }

/// Confirms the price and checks the balance before `unlock`.
void Offer(const std::string& message, int price, const Platform::Action& unlock) {
    // Runs on the popup's OK only. The saving view goes up before the check, and the callback that
    // closes it is handed over beside `unlock`.
    const auto checkBalance = [price, unlock] {
        Control::LoadingSteps::ShowSaving(true);
        Manager::CanConsumeHourglasses(price, unlock, UserInterface::SoftLoadingViewCloseDown);
    };
    UserInterface::ShowPopup(message, {.okEvent = checkBalance, .buyAmount = price});
}

}  // namespace

int DeepStoryPrice() {
    return Event::EventManager::GetHourGlassCost(Event::eContentType::deep, Event::eContentValueType::unlockCost,
                                                 COST::UNLOCK_DEEP);
}

void UnlockDeepStory() {
    // Read once per tap, so the message, the balance check and the request agree on one price.
    const int price = DeepStoryPrice();
    Offer(Translation::GetFormat("story_select.unlock_deep_story", price), price,
          [price] { Manager::UnlockDeepStoryMode(price, Reload, ReportFailure); });
}

void ShowDiscountMessage(int price, int discountRate) {
    const int discounted = Platform::Discount::PriceLessWholeSaving(price, discountRate);
    // The request names the list price: the server takes the discount off.
    const auto confirm = [price, discounted] {
        // Two amounts are in play: with a list price of 100 and a discounted one of 80, the
        // balance check asks for 80 and the request says 100.
        Manager::CanConsumeHourglasses(discounted,
                                       [price] { Manager::UnlockDeepStoryMode(price, Reload, ReportFailure); });
    };
    UserInterface::ShowSalePricePopup(
        "<b>" + Translation::GetFormat("story_select.unlock_deep_story_discount_title", discountRate) + "</b>",
        Translation::Get("story_select.unlock_deep_story_discount_label"),
        Translation::GetFormat("story_select.unlock_deep_story_discount_desc", discounted), price, discounted, confirm);
}

void UnlockAnotehrStory() {
    Offer(Translation::Get("popup.another_story_buy"), COST::UNLOCK_AS_STORY_ALL,
          [] { Manager::UnlockAnotherStoryMode(COST::UNLOCK_AS_STORY_ALL, Reload, ReportFailure); });
}

// Unlike the other unlocks, this one also passes the balance and has no failure callback.
void UnlockSorelStory() {
    Offer(Translation::Get("popup.sorel_route_buy"), COST::UNLOCK_AS_SOREL_STORY,
          [balance = Manager::Player->User->Hourglass] {
              Manager::UnlockSorelStoryMode(COST::UNLOCK_AS_SOREL_STORY, balance, Reload);
          });
}

}  // namespace Nimbra::StorySelect
