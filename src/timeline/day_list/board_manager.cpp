/*
 * Lays out the current route's days as one row of cards. Start makes the cards up to the route's
 * limit, tappable for open days and inert for the rest, then sets the hint and resumes a purchase
 * that was cut off. A tap on an open card loads that day's chatroom list along with its neighbour
 * days. The first Update scrolls to the marked card and then switches the component off.
 */
#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/day_list/day.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "interface/board/base_horizontal_scroll.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/reopening_purchase.h"
#include "progress/day_list/list_resolver.h"
#include "story_tables/config/arbiter.h"
#include "timeline/day_list/component/day_module.h"

namespace Nimbra::DayList {
namespace {

namespace DAYS_LIMIT = Constants::DAYS_LIMIT;
using ChatroomList::ChatroomPtr;
using Cloud::Manager;
using Component::DayModule;
using Control::Special;

void BackToMainMenu() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene("MainMenu", true);
}

// Gives the highest day number that gets a card. A special route of none of the three kinds gives
// 0, so the loop in AddChildStories makes no cards and ShowNextDay hides the hint.
int DaysOfRoute(const std::string& route) {
    if (!Special::CheckSpecialRoute()) return DAYS_LIMIT::ORIGINAL_MAX_DAY;
    if (Special::IsChristmasRoute(route)) return DAYS_LIMIT::CHRISTMAS_MAX_DAY;
    if (Special::IsAprilFoolsRoute(route)) return DAYS_LIMIT::APRILFOOLS_MAX_DAY;
    return Special::IsIvrelAfterRoute(route) ? DAYS_LIMIT::IVREL_AFTER_MAX_DAY : 0;
}

// A room without a title counts only if it is a party; a titled room counts unless its section is
// "-1".
bool CountsForProgress(const ChatroomPtr& room) {
    if (room->Title.empty()) return std::dynamic_pointer_cast<ChatroomList::Partyroom>(room) != nullptr;
    return room->Section != "-1";
}

/// The percentage of the day's rooms that the player took part in.
float ProgressAmountCalculator(const DayPtr& day) {
    int joinCount = 0;
    int chatroomsLength = 0;
    for (const auto& room : ChatroomList::ListResolver::GetChatrooms(day, false, false)) {
        if (!CountsForProgress(room)) continue;
        ++chatroomsLength;
        joinCount += Manager::Player->HasParticipatedInChatroom(room);
    }
    // The guard keeps a day without counted rooms from dividing zero by zero. Joining 2 of 3 rooms
    // gives 200 / 3 = 66.67, which the card shows as 66%.
    return chatroomsLength == 0 ? 0 : static_cast<float>(joinCount * 100) / static_cast<float>(chatroomsLength);
}

// This can only switch the button off. It takes the previous day's first checkpoint room and
// blocks the card while that room's record says the checkpoint is not passed. With no previous
// day, no such room or no record, the button stays as it was.
void SetDayButtonInteractable(const DayPtr& previousDay, const Platform::Button& button) {
    if (!previousDay) return;
    const auto checkpoint = std::ranges::find_if(previousDay->Chatrooms, &ChatroomList::Chatroom::HasRouteCheckpoint);
    if (checkpoint == previousDay->Chatrooms.end()) return;
    const auto record = Manager::Player->GetCloudScriptByChatroom(*checkpoint);
    if (record && !record->HasPassedCheckpoint) button.SetInteractable(false);
}

/// Finishes a next-day purchase or a reopening of a room that was paid for but cut off.
void CheckUnlockedNextDay() {
    const std::string marker = Platform::StoredSettings::GetString(Constants::SETTING::PREFS::TRY_BUY_NEXT_DAY);
    // The marker carries the user id, so one left by another account does not match. The return
    // keeps both recoveries from being started in one visit.
    if (marker == Manager::GetUserId() + "_reboot")
        return Manager::RecoverDayPurchase(Control::LoadingSteps::GoTo("DayList", true));
    if (Cloud::ReopeningPurchase::IsPending())
        Cloud::ReopeningPurchase::Recover(Control::LoadingSteps::GoTo("DayList", true));
}

}  // namespace

/// The row of the route's days.
class BoardManager : public Board::BaseHorizontalScroll {
public:
    void Start() override;
    void Update() override;

private:
    void AddChildStories(int maxDays);
    void AddChild(const DayPtr& previousDay, const DayPtr& currentDay, const DayPtr& nextDay, int thisDay);
    void AddEmptyChild(int currentDayNumber, int thisDay, bool isSkipped);
    Platform::Ref<DayModule> AddModule(int day, int thisDay, bool isSkipped);
    Platform::Ref<DayModule> FindThisDayChild() const;
    void ScrollToThisDay();
    void ShowNextDay(int maxDays);

    Platform::Button backButton{this, "backButton"};
    Platform::Object hint{this, "hint"};
    Platform::Label hintText{this, "hintText"};
    /// The open days.
    std::vector<Platform::Ref<DayModule>> dayChildren;
};

void BoardManager::Start() {
    Threading::MainThread::backToPreviousSceneAction = BackToMainMenu;
    backButton.SetAction(BackToMainMenu);
    Control::UserInterface::SetTitleBannerText(Special::IsPlayingIvrelRoute() ? Constants::TITLE_BANNER::AFTER_ENDING
                                                                              : Constants::TITLE_BANNER::DAY_LIST);
    Control::Audio::PlayChatBgm();
    // SetModuleObject reads LastMintChatroom to place the marker, so this comes before the cards
    // are made.
    ChatroomList::ListResolver::CacheMintChatroom();

    Manager::Player->RemoveExtraScript();
    AddChildStories(DaysOfRoute(Manager::GetCurrentRoute()));
    ShowNextDay(DaysOfRoute(Manager::GetCurrentRoute()));
    CheckUnlockedNextDay();
    initialOffset = scrollRect.Width();
    ResizeScrollRect();
    // The result stays in the resolver and is reused; a search that found nothing is repeated at
    // the next Start.
    if (ListResolver::HackerRooms.empty()) ListResolver::HackerRooms = ListResolver::FindHackerChatrooms();
}

void BoardManager::Update() {
    ScrollToThisDay();
    SetEnabled(false);
}

void BoardManager::AddChildStories(int maxDays) {
    const Days days = ListResolver::GetDays(true);
    const int thisDay = static_cast<int>(days.size());
    // Index 4 stands for day 5. An index outside the open days gives null, so the first and last
    // cards can ask for neighbours that they do not have.
    const auto openDay = [&](int index) { return index >= 0 && index < thisDay ? days[index] : nullptr; };

    const bool skipped = Manager::HasSkippedCommonRoute();
    if (skipped) AddEmptyChild(1, thisDay, true);
    // The folded card already covers the common route, so the loop goes on behind it: if
    // COMMON_MAX_DAY is 4, it starts at index 4, day 5.
    for (int index = skipped ? DAYS_LIMIT::COMMON_MAX_DAY : 0; index < maxDays; ++index) {
        const DayPtr day = openDay(index);
        if (day && Config::Arbiter::ShouldThisDayOpen(Manager::GetCurrentRoute(), day->Number)) {
            AddChild(openDay(index - 1), day, openDay(index + 1), thisDay);
        } else {
            AddEmptyChild(index + 1, thisDay, false);
        }
    }
}

void BoardManager::AddChild(const DayPtr& previousDay, const DayPtr& currentDay, const DayPtr& nextDay, int thisDay) {
    const auto card = AddModule(currentDay->Number, thisDay, false);
    card->SetPercentage(ProgressAmountCalculator(currentDay));
    // The action holds its own copies of the three day pointers, so they are still valid at the
    // tap, long after this call has returned.
    card->SetButtonAction([=] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_UP);
        Control::Level::LoadChatroomListScene(previousDay, currentDay, nextDay);
    });
    card->line.SetActive(nextDay != nullptr);
    if (Special::CheckSpecialRoute()) SetDayButtonInteractable(previousDay, card->startButton);
    dayChildren.push_back(card);
}

// These cards stay out of dayChildren, so the scroll does not consider them. Among them, only the
// folded card keeps its connector.
void BoardManager::AddEmptyChild(int currentDayNumber, int thisDay, bool isSkipped) {
    const auto card = AddModule(currentDayNumber, thisDay, isSkipped);
    card->SetPercentage(0);
    card->line.SetActive(isSkipped);
    card->startButton.SetInteractable(false);
}

Platform::Ref<DayModule> BoardManager::AddModule(int day, int thisDay, bool isSkipped) {
    const auto card = Platform::Instantiate<DayModule>(DayModule::kTemplate, scrollContent);
    // SetStartButtonText reads IsSkipped for the title and the lock, so it has to be set first.
    card->IsSkipped = isSkipped;
    card->SetStartButtonText(Manager::GetCurrentRoute(), day, thisDay);
    children.push_back(card->Self());
    return card;
}

/// Names the day that the clock opens next, at midnight: the one after the newest open day, which a day bought ahead
/// moves on. Nothing once the route has no day after it.
void BoardManager::ShowNextDay(int maxDays) {
    const int next = static_cast<int>(ListResolver::GetDays(true).size()) + 1;
    const bool opens = next <= maxDays && Config::Arbiter::ShouldThisDayOpen(Manager::GetCurrentRoute(), next);
    hint.SetActive(opens);
    if (opens) hintText.SetText(Localization::Translation::GetFormat("day_list.hint", next));
}

Platform::Ref<DayModule> BoardManager::FindThisDayChild() const {
    for (const auto& card : dayChildren) {
        // A marked day 1 is passed over, which leaves the row without a scroll.
        if (card->IsMarkedAsThisDay() && card->DayNumber > 1) return card;
    }
    return nullptr;
}

void BoardManager::ScrollToThisDay() {
    const auto card = FindThisDayChild();
    if (!card) return;
    // The folded card takes one place for COMMON_MAX_DAY days, so the cards behind it move up by
    // one less than that. With 4 common days, day 7 is at place 7 - 3 = 4, after the folded card,
    // day 5 and day 6.
    const int foldedDays = Manager::HasSkippedCommonRoute() ? DAYS_LIMIT::COMMON_MAX_DAY - 1 : 0;
    ScrollToActiveChild(card->Self(), card->DayNumber - foldedDays, DAYS_LIMIT::ORIGINAL_MAX_DAY - foldedDays);
}

}  // namespace Nimbra::DayList

NIMBRA_COMPONENT(Nimbra::DayList::BoardManager)
