/*
 * Dresses one day's card with its title, pictures, marker and progress. SetStartButtonText is the
 * way in: it writes the title and then takes the live or the replay path, depending on
 * Extra::IsInExtra. Both paths paint the route's usual picture first and let SetSpecialImage paint
 * over it. IsSkipped has to be set before SetStartButtonText and SetPercentage, as both read it.
 */
#include "timeline/day_list/component/day_module.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/story_constants.h"
#include "foundation/formatter.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::DayList::Component {
namespace {

namespace DAYS_LIMIT = Constants::DAYS_LIMIT;
using Control::Extra;
using Control::Special;

void Paint(const Platform::Image& image, const std::string& path) {
    image.SetSprite(Platform::Resources::LoadSprite(path));
}

bool ShowsSpecialRoute() {
    return Extra::IsInExtra() ? Special::CheckSpecialRouteInExtra() : Special::CheckSpecialRoute();
}

}  // namespace

// `route` decides the title only. The pictures follow the route that the live or the replay path
// looks up for itself.
void DayModule::SetStartButtonText(const std::string& route, int day, int thisDay) {
    Self().SetName("day_" + std::to_string(day));
    SetDayTitle(day, ShowsSpecialRoute(), route, IsSkipped);
    Extra::IsInExtra() ? SetModuleObjectForExtra(day) : SetModuleObject(day, thisDay);
}

void DayModule::SetPercentage(float value) {
    // std::clamp would pass a NaN through, and turning that into an int is undefined, so it is
    // caught first. 66.67 shows as "66%" with the bar filled to 0.6667; 150 is cut to 100.
    const float percent = std::isnan(value) ? 0 : std::clamp(value, 0.f, 100.f);
    statusBar.SetActive(!IsSkipped);
    statusBarSkipped.SetActive(IsSkipped);
    joinPercentageText.SetText(std::to_string(static_cast<int>(percent)) + "%");
    percentageBar.SetFillAmount(percent * 0.01f);
}

void DayModule::SetButtonAction(Platform::Action action) { startButton.SetAction(std::move(action)); }

// Call this after SetPercentage, which would switch the status bar on again.
void DayModule::HideStatusBar(float lift) {
    statusBar.Hide();
    RouteImage.SetOffset({0, lift});
    Self().Set("replay", true);
}

void DayModule::SetDayTitle(int day, bool isSpecial, const std::string& route, bool showCommon) {
    if (!isSpecial) {
        dayNumberText.SetText(showCommon ? "Common Route" : ParseDayToString(day));
    } else if (Special::IsChristmasRoute(route)) {
        dayNumberText.SetText(day == 1 ? "Christmas\nEve" : "Christmas\nDay");
    } else {
        // A special route that is neither of the two named here gets an empty title; its picture
        // has to tell what it is.
        dayNumberText.SetText(Special::IsIvrelAfterRoute(route) ? ParseDayToString(day) : "");
    }
}

std::string DayModule::ParseDayToString(int day) {
    return day == DAYS_LIMIT::ORIGINAL_MAX_DAY ? "FINAL DAY" : Formatter::MakeOrdinalNumber(day) + " DAY";
}

void DayModule::SetModuleObject(int currentDay, int thisDay) {
    DayNumber = currentDay;
    const std::string route = Cloud::Manager::GetCurrentRoute();
    // Any one of three reasons locks the card: it is the folded one, its day is past the last open
    // day, or the arbiter refuses the day. With thisDay at 5, day 6 is locked whatever the arbiter
    // says.
    const bool isLocked = IsSkipped || thisDay < DayNumber || !Config::Arbiter::ShouldThisDayOpen(route, DayNumber);
    // The marker is on the day of the room that the player is up to, which lies behind the newest day that the clock
    // has opened while rooms of the days before are still unplayed, and on that newest day once they are played.
    const auto& mintRoom = ChatroomList::ListResolver::LastMintChatroom;
    const bool isCurrent = !isLocked && mintRoom && mintRoom->Day == DayNumber;

    Self().Set("locked", isLocked);
    Paint(buttonImage, isLocked ? "Days/locked" : isCurrent ? "Days/current" : "Days/open");
    ThisDay.SetActive(isCurrent);
    finalDay.SetActive(DayNumber == DAYS_LIMIT::ORIGINAL_MAX_DAY && thisDay != DayNumber);
    SetCharacterRouteImage(route, DayNumber);
    // This has to come last, because on a special route it replaces the button and route pictures
    // that were painted above.
    SetSpecialImage(route, DayNumber);
}

// Replay has no locked or current day, so the marker is hidden. DayNumber is left as it was.
void DayModule::SetModuleObjectForExtra(int day) {
    finalDay.SetActive(day == DAYS_LIMIT::ORIGINAL_MAX_DAY);
    ThisDay.Hide();
    SetCharacterRouteImage(Extra::SelectRoute, day);
    SetSpecialImage(Extra::SelectRoute, day);
}

void DayModule::SetCharacterRouteImage(const std::string& route, int day) {
    const std::string character = route.substr(0, 1);
    // The portrait belongs to days after the common route. If COMMON_MAX_DAY is 4, route "j" shows
    // "Portraits/j" on day 5 and "Portraits/mizzle" on day 4, while "j2" shows "Emblems/deep" on
    // day 4. An empty route gives an empty letter, matches nothing here and ends at mizzle.
    if (day > DAYS_LIMIT::COMMON_MAX_DAY && character.find_first_of("hgsyjvu") == 0) {
        return Paint(RouteImage, "Portraits/" + character);
    }
    const bool isDeep = character.find_first_of("hs") == 0 || (route.size() > 1 && route[1] == '2');
    Paint(RouteImage, isDeep ? "Emblems/deep" : "Portraits/mizzle");
}

void DayModule::SetSpecialImage(const std::string& route, int day) {
    if (!ShowsSpecialRoute()) return;
    if (Special::IsChristmasRoute(route)) {
        Paint(RouteImage, "Emblems/christmas");
        Paint(buttonImage, day == 2 ? "Days/christmas_day" : "Days/christmas_eve");
        decoIcon.SetActive(day == 2);
        SetProgressTheme("christmas");
    } else if (Special::IsAprilFoolsRoute(route)) {
        Paint(RouteImage, "Emblems/april_fools");
        Paint(buttonImage, "Days/april_fools");
        SetProgressTheme("april_fools");
    } else if (Special::IsIvrelAfterRoute(route)) {
        Paint(RouteImage, "Portraits/sa");
        Paint(buttonImage, "Days/ivrel");
    }
}

// The theme is a prefix of sprite names: "christmas" loads "Days/christmas_fill" and so on. A new
// theme needs a sprite for each of the five suffixes. Painting ThisDay does not change whether it
// is visible.
void DayModule::SetProgressTheme(const std::string& theme) {
    Paint(percentageBar, "Days/" + theme + "_fill");
    Paint(percentageFillBg, "Days/" + theme + "_track");
    Paint(percentageFillEdge, "Days/" + theme + "_edge");
    Paint(percentageEdge, "Days/" + theme + "_badge");
    Paint(ThisDay, "Days/" + theme + "_today");
}

std::string DayModule::ToString() const {
    return Platform::Text::Format("[DayModule: DayNumber={0}, IsSkipped={1}, IsMarkedAsThisDay={2}]", DayNumber,
                                  IsSkipped, IsMarkedAsThisDay());
}

}  // namespace Nimbra::DayList::Component

NIMBRA_COMPONENT(Nimbra::DayList::Component::DayModule)
