/*
 * Builds a horizontal row of day cards for the route chosen for replay. Awake sets the ways back,
 * the banner and the music; Start fetches the days, cuts them to the range the route reaches and
 * has AddChild make the cards. A click goes to OpenDay, which sends the day on to the chat or the
 * call list, according to the replay scene selected at that moment.
 */
#include "foundation/control/level.h"
#include "foundation/day_list/day.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/route.h"
#include "interface/board/base_horizontal_scroll.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/day_list/list_resolver.h"
#include "timeline/day_list/component/day_module.h"
#include "timeline/replay/route_picker.h"

namespace Nimbra::ExtraDayList {
namespace {

namespace DAYS_LIMIT = Constants::DAYS_LIMIT;
namespace ROUTES = Constants::ROUTES;
using Control::Audio;
using Control::Extra;
using Control::Level;
using DayList::DayPtr;
using DayList::Component::DayModule;

constexpr float STATUS_BAR_OFFSET = 21;

/// How many of the route's days the replay reaches: a bad ending cuts a character's route short.
int GetLastDayNumber(const DayList::Days& days, const std::string& selectRoute) {
    if (selectRoute == Constants::SPC_ROUTES::COMMON_1) return DAYS_LIMIT::CHRISTMAS_MAX_DAY;
    if (selectRoute == Constants::SPF_ROUTES::COMMON_1) return DAYS_LIMIT::APRILFOOLS_MAX_DAY;
    // A bad route's day number includes the common days, which this route's own list leaves out,
    // hence the subtraction. If the common part had 4 days, a bad ending on day 9 would give 5.
    // Common routes are ruled out first, so a matching letter in their names does not shorten
    // them.
    if (!ROUTES::COMMON_GROUP.Contains(selectRoute) && Platform::Text::Contains(selectRoute, ROUTES::BAD_BASE_CHAR))
        return Control::Route::GetBadRouteDayNumber(selectRoute) - DAYS_LIMIT::COMMON_MAX_DAY;
    return static_cast<int>(days.size());
}

void OpenDay(const DayPtr& previousDay, const DayPtr& day, const DayPtr& nextDay) {
    const bool replaysChats = Extra::ExtraSelectScene == Constants::EXTRA::CHAT_HISTORY;
    // A scene of another kind ends here, before the sound is played.
    if (!replaysChats && Extra::ExtraSelectScene != Constants::EXTRA::CALL_HISTORY) return;
    Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_UP);
    replaysChats ? Level::LoadExtraChatroomListScene(previousDay, day, nextDay) : Level::LoadExtraCallListScene(day);
}

}  // namespace

/// The row of the replayed route's days.
class BoardManager : public Board::BaseHorizontalScroll {
public:
    void Awake() override;
    void Start() override;

private:
    void AddChild(const DayPtr& previousDay, const DayPtr& day, const DayPtr& nextDay);

    Platform::Button backButton{this, "backButton"};
};

void BoardManager::Awake() {
    Threading::MainThread::backToPreviousSceneAction = Replay::RoutePicker::ReturnToPicker;
    backButton.SetAction(Replay::RoutePicker::ReturnToPicker);
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::DAY_LIST);
    Audio::PlayMainBgm();
    Control::GamePlay::IsExtraReceiveSelect = true;
}

void BoardManager::Start() {
    initialOffset = scrollRect.Width();
    const DayList::Days days = DayList::ListResolver::GetDays(true);
    // The first day has a button of its own in the picker.
    const int first = Extra::SelectRoute.starts_with(ROUTES::COMMON_BASE_CHAR) ? 1 : 0;
    // A route's fixed limit may exceed the days in the list, so the list's size caps it.
    const int last = std::min(GetLastDayNumber(days, Extra::SelectRoute), static_cast<int>(days.size()));
    // Neighbours outside the shown range are null even where the list has them. With first 1 and
    // last 5, cards are made for 1 to 4: card 1 gets no previous day though days[0] exists, and
    // card 4 gets no next day.
    const auto shownDay = [&](int index) { return index >= first && index < last ? days[index] : nullptr; };
    for (int index = first; index < last; ++index) AddChild(shownDay(index - 1), days[index], shownDay(index + 1));
    ResizeScrollRect();
}

void BoardManager::AddChild(const DayPtr& previousDay, const DayPtr& day, const DayPtr& nextDay) {
    const auto card = Platform::Instantiate<DayModule>(DayModule::kTemplate, scrollContent);
    card->SetStartButtonText(Extra::SelectRoute, day->Number, 0);
    card->SetPercentage(0);
    card->line.SetActive(nextDay != nullptr);
    // Captures copies, since the references may point to temporaries that are gone by the time of
    // the click.
    card->SetButtonAction([=] { OpenDay(previousDay, day, nextDay); });
    if (Extra::IsInExtra()) card->HideStatusBar(STATUS_BAR_OFFSET);
    children.push_back(card->Self());
}

}  // namespace Nimbra::ExtraDayList

NIMBRA_COMPONENT(Nimbra::ExtraDayList::BoardManager)
