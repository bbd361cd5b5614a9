/*
 * Wires the picker's buttons and carries the clicked route code to the scene that replays it. A
 * click goes through `LoadDayList`, which has the route's bundles updated first, and then
 * `DoLoadDayList`, which chooses between a prologue, the special list and the day list. The choice
 * travels in static fields of `Extra`, so they are written before the scene is loaded, and
 * `ReturnToPicker` clears them on the way back.
 */
#include "timeline/replay/route_picker.h"

#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"

namespace Nimbra::Replay {
namespace {

using Constants::TextList;
using Control::Audio;
using Control::Extra;
using Control::Level;
using Control::Route;

constexpr char kSpecialStories[] = "sp";

/// Common routes, and the characters whose routes continue them.
struct Group {
    TextList basic;
    TextList characters;
};

// The position in these lists is the number in the button's name, so reordering entries rebinds
// buttons. `prologueButton0` stands for c1 and c2 together, `prologueButton1` for c3.
const std::vector<Group> kOpeningGroups{{{"c1", "c2"}, {"h", "g", "s", "y", "j"}}, {{"c3"}, {"v", "u"}}};
// Here c1 and c2 are separate: `commonButton0` is c1, `commonButton1` is c2 and `commonButton2` is
// c3.
const std::vector<Group> kCommonGroups{{{"c1"}, {"g", "y", "j"}}, {{"c2"}, {"s", "h"}}, {{"c3"}, {"v", "u"}}};

void PlayPrologue(const std::string& route) {
    using namespace DataModel;
    const bool isAnother = Platform::Text::Contains(route, "as");
    const auto rooms = NXDataTable::GetChatroom(isAnother ? eChatRoom::PROLOGUE_AS : eChatRoom::PROLOGUE_NEW);
    const auto script =
        NXDataTable::GetDialogueScript(isAnother ? eScritpDialogue::PROLOGUE_AS : eScritpDialogue::PROLOGUE);
    Extra::SelectRoute = route;
    // With no rooms in the table the scene is given a null room instead of reading the front of an
    // empty list.
    Level::LoadSpecialDialogueScene(rooms.empty() ? nullptr : rooms.front(), script, false);
}

}  // namespace

// One match in either list is enough. Having taken part in route "h" makes `commonButton1` usable
// even if c2 itself is not cleared.
bool RoutePicker::CheckBasicRouteButton(const TextList& basic, const TextList& route) {
    return std::ranges::any_of(basic, Route::GetCommonRouteClearCheck) || std::ranges::any_of(route, CheckRouteButton);
}

bool RoutePicker::CheckRouteButton(const std::string& name) { return Route::IsPartipationRoute(name); }

void RoutePicker::SetButtons(Download download) {
    const auto setUp = [&](const std::string& name, bool isUsable) {
        const auto button = Self().Child(name).As<Platform::Button>();
        // A scene need not contain all the buttons; those it lacks are skipped.
        if (!button) return;
        button.SetInteractable(isUsable);
        // The route code is read now and kept by value, so changing the property later has no
        // effect until `SetButtons` runs again.
        button.SetAction([download, route = button.Get("route").AsText()] { LoadDayList(route, download); });
    };
    const auto setUpGroups = [&](const std::string& name, const std::vector<Group>& groups) {
        for (size_t index = 0; index < groups.size(); ++index)
            setUp(name + std::to_string(index), CheckBasicRouteButton(groups[index].basic, groups[index].characters));
    };
    setUpGroups("prologueButton", kOpeningGroups);
    setUpGroups("firstDayButton", kOpeningGroups);
    setUpGroups("commonButton", kCommonGroups);

    const TextList& characters = Constants::NAMES::ALL_CHARACTERS;
    for (size_t index = 0; index < characters.size(); ++index) {
        const std::string name = "routeButton" + std::to_string(index);
        if (Self().Child(name)) setUp(name, CheckRouteButton(characters[index]));
    }
    setUp("specialButton", true);
}

void RoutePicker::LoadDayList(const std::string& route, Download download) {
    Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_SELECT);
    // The special list skips the bundle update, as it is not itself a route.
    if (route == kSpecialStories) return DoLoadDayList(route);
    // Must come before the update view is opened, because the view is not told the route.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetHistoryDownloadAssetBundleList(route);
    Control::UserInterface::ShowAndGetAssetBundleUpdateView([route] { DoLoadDayList(route); }, {},
                                                            download == Download::Unasked);
}

void RoutePicker::DoLoadDayList(const std::string& route) {
    // Any code that begins with "p" is taken for a prologue, so no other kind of route may start
    // with that letter. "sp" does not match, as only the first character is tested.
    if (route.starts_with('p')) return PlayPrologue(route);
    if (route == kSpecialStories) return Level::LoadScene("ExtraSpecialList", true);

    Extra::SelectRoute = route;
    if (route != Constants::SCRIPT::BASE::FIRST_DAY && route != Constants::SCRIPT::BASE::FIRST_DAY_AS) {
        Extra::SetClearedRoutes(route);
        // The suffix is looked up with the plain code and added to `SelectRoute` only. The
        // first-day routes skip this and keep their code unchanged.
        Extra::SelectRoute += Route::GetLastClearRouteSyntax(route);
    }
    Level::LoadExtraDayListScene({}, true);
}

void RoutePicker::ReturnToPicker() {
    Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Extra::SelectRoute.clear();
    Extra::ClearedRoutes.clear();
    // `ExtraSelectScene` is not cleared above, since it decides which of the two pickers to
    // reopen. With any other value no scene is loaded.
    if (Extra::ExtraSelectScene == Constants::EXTRA::CHAT_HISTORY) Level::LoadScene("ChatHistory", true);
    if (Extra::ExtraSelectScene == Constants::EXTRA::CALL_HISTORY) Level::LoadScene("ExtraCallHistory", true);
}

}  // namespace Nimbra::Replay
