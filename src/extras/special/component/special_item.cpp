/*
 * Runs one flip card: it fills in the texts, wires the buttons and swaps the picture halfway
 * through a turn. InitItem stores the row that the later steps read, then sets up either the
 * replay buttons or the usual ones, depending on extra mode. The back is built anew by
 * SetCardFrontStatus each time SetCardBack runs, from ownership and from discountTarget. That flag
 * is set in the callback of the server's sale query and stays false when no query is sent.
 */
#include "extras/special/component/special_item.h"

#include "extras/special/card_actions.h"
#include "extras/special/card_rules.h"
#include "extras/special/sale_price.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Special::Component {
namespace {

namespace Text = Platform::Text;
using Constants::DLC_ITEM::eDLCType;
using Localization::Translation;
using UI::DLCHelper;

// A turn has two such legs, 0 to 90 and 90 to 0 degrees, so with the short pause between them it
// lasts about 0.71 seconds.
constexpr float kHalfTurnSeconds = 0.35f;
// At this angle the card is seen from its edge, so Turn can swap the sides here without the player
// seeing it.
constexpr float kEdgeOnDegrees = 90;

// Needs a loaded player, as neither pointer is tested here.
const Cloud::Save::User& User() { return *Cloud::Manager::Player->User; }

}  // namespace

void SpecialItem::InitItem(const Info& info, Platform::Ref<BoardManager> board) {
    _infoTable = info;
    _boardManager = board;
    discountTarget = false;
    contentFront = false;
    rotetFinished = true;
    // A row without a positive sale code, or whose flag is no longer '0', sends no query. The
    // state is reset above, before the query, so that the reset cannot wipe out its answer.
    if (info._SaleCode > 0 && Cloud::Save::Flags::At(User().GetSpecial(), info._Idx) == '0') {
        Event::EventManager::IsActiveEventByServer(static_cast<Constants::EVENT::CODE>(info._SaleCode),
                                                   Guard([this](bool active) { MarkSale(active); }));
    }
    SetTexts();
    detailButton.SetAction(Guard([this] { SetEnterStatus(false); }));
    turnBackButton.SetAction(Guard([this] { SetEnterStatus(false); }));
    if (Control::Extra::ExtraMode) {
        SetHistoryViewButton();
    } else {
        SetButton();
        SetFrontButton();
    }
    ShowFront();
}

void SpecialItem::SetTexts() {
    // The word none in the row stands for a missing title. The label is then emptied as well as
    // hidden, so a reused card keeps no earlier title.
    const bool hasTitle = _infoTable._DLCTitle != "none";
    dlcNameText.SetText(Translation::Get(_infoTable._DLCName));
    titleText.SetActive(hasTitle);
    titleText.SetText(hasTitle ? Translation::Get(_infoTable._DLCTitle) : "");
    substanceText.SetText(Translation::Get(_infoTable._DLCSubStances));
    if (GetDlcType() != eDLCType::Aprilfools) return;
    dlcNameText.SetColor(Platform::Color::Black());
    titleText.SetColor(Platform::Color::Black());
}

void SpecialItem::SetButton() {
    if (!_infoTable.IsVerifyIdx()) return enterButton.ClearActions();
    // This action and the next hold copies of the row and do not touch the card itself. The buy
    // action calls a member and therefore goes through Guard.
    enterButton.SetAction([info = _infoTable, board = _boardManager] { CardActions::Enter(info, board); });
    contentLockButton.SetAction([info = _infoTable] { CardActions::ExplainLock(info); });
    buyButton.SetAction(Guard([this] { DoOnBuyButton(); }));
}

void SpecialItem::SetHistoryViewButton() {
    buyButton.Hide();
    contentLockButton.Hide();
    if (!_infoTable.IsVerifyIdx()) return enterButton.ClearActions();
    detailButton.SetActive(CardRules::CanReplay(_infoTable, User()));
    enterButton.SetAction([info = _infoTable] { CardActions::Replay(info); });
}

void SpecialItem::SetFrontButton() {
    const auto isOpen = CardRules::MayTurn(_infoTable, User());
    // Without an answer both buttons stay as they are. Otherwise exactly one of them shows: the
    // detail button for true, the lock for false.
    if (!isOpen) return;
    detailButton.SetActive(*isOpen);
    contentLockButton.SetActive(!*isOpen);
}

void SpecialItem::SetCardFrontStatus() {
    const bool owned = CardRules::IsOwned(_infoTable, User());
    // An owned card shows no sale, even while the event runs.
    const bool onSale = !owned && discountTarget;
    detailButton.Hide();
    contentLockButton.Hide();
    enterButton.SetActive(owned);
    buyButton.SetActive(!owned);
    buyCost.SetActive(!onSale);
    buyCost.SetText(std::to_string(_infoTable.GetCost()));
    DiscountImageIconFront.Hide();
    DiscountImageIcon.SetActive(onSale);
    DiscountButtonIcon.SetActive(onSale);
    DiscountCostText.SetActive(onSale);
    if (!onSale) return;
    // The call that works out the price also fills the percentage labels. A cost of 50 at 30
    // percent shows 50 struck through, then 35.
    DiscountCostText.SetText(
        Text::Format("<i><s>{0}</i></s> → <b>{1}</b>", _infoTable.GetCost(), DlcDiscountEventCheck()));
}

void SpecialItem::ShowFront() {
    // Outside its day the April Fools card shows the lock picture in place of its front.
    const bool outOfSeason = GetDlcType() == eDLCType::Aprilfools && !Control::GamePlay::AprilFoolsDay;
    element.Hide();
    contentsImage.SetSprite((outOfSeason ? contentLock : contentsFront).GetSprite());
}

void SpecialItem::SetCardBack() {
    SetCardFrontStatus();
    element.Show();
    contentsImage.SetSprite(contentsBack.GetSprite());
}

void SpecialItem::SetEnterStatus(bool immediately) {
    contentFront = !contentFront;
    if (!rotetFinished) return;
    if (immediately) return SetCardBack();
    StartRoutine(Turn(contentFront));
}

Platform::Routine SpecialItem::Turn(bool toBack) {
    rotetFinished = false;
    co_await Rotate(0, kEdgeOnDegrees);
    if (toBack) {
        SetCardBack();
    } else {
        ShowFront();
        // SetCardFrontStatus hid this button when the back came up, so the front has to bring it
        // back.
        detailButton.Show();
    }
    co_await Platform::Seconds(0.01f);
    co_await Rotate(kEdgeOnDegrees, 0);
    rotetFinished = true;
}

Platform::Routine SpecialItem::Rotate(float from, float to) {
    const auto apply = [card = Self()](float degrees) { card.Set("turn", degrees); };
    // Linear easing keeps the speed even on both sides of the swap; a curve would make the card
    // slow down or jerk at the edge.
    const auto tween =
        Platform::Tween::Number(Self(), from, to, kHalfTurnSeconds, apply).SetEase(Platform::Ease::Linear);
    co_await tween.Finished();
}

// A turn may be cut off midway here, before it can set rotetFinished or bring the angle back to 0.
// Both are therefore put right by hand; with rotetFinished left false, SetEnterStatus would start
// no further turn.
void SpecialItem::InitFrontButton() {
    StopAllRoutines();
    Platform::Tween::KillAll(Self());
    Self().Set("turn", 0);
    contentFront = false;
    rotetFinished = true;
    enterButton.Hide();
    buyButton.Hide();
    ShowFront();
    SetFrontButton();
}

void SpecialItem::MarkSale(bool serverSaysActive) {
    discountTarget = CardRules::ShowsSale(_infoTable, serverSaysActive);
    if (!discountTarget) return;
    SetDiscountIconPercentage(CardRules::SalePercent(_infoTable));
    DiscountImageIconFront.SetActive(!element.IsActiveSelf());
}

int SpecialItem::DlcDiscountEventCheck() {
    // At 0 percent the labels stay untouched and the cost comes back whole, so the buy button can
    // ask for the price with or without a sale.
    const float percent = CardRules::SalePercent(_infoTable);
    SetDiscountIconPercentage(percent);
    return SalePrice::OfCard(_infoTable.GetCost(), percent);
}

void SpecialItem::SetDiscountIconPercentage(float percent) {
    if (percent <= 0) return;
    const std::string share = Text::Percent(percent / 100, Localization::Locality::GetLanguage());
    ImagePercentage.SetText(share);
    ButtonPercentage.SetText(share);
    ImagePercentageFront.SetText("<size=80%>" + share + "</size>\nSale");
}

void SpecialItem::DoOnBuyButton() {
    if (GetDlcType() == eDLCType::IvrelAfter) return DLCHelper::EnterIvrelAfter();
    if (GetDlcType() == eDLCType::DaltorvaneDLC) return DLCHelper::EnterDalTorvaneDlc();
    // The price is worked out again at the tap. The callback then redraws the back, where
    // ownership is asked anew and the enter button can replace the buy button.
    CardActions::BuyHourglass(_infoTable, DlcDiscountEventCheck(), Guard([this] { SetCardFrontStatus(); }));
}

}  // namespace Nimbra::Special::Component

NIMBRA_COMPONENT(Nimbra::Special::Component::SpecialItem)
