/*
 * Fills the episode list from the data table and the user document, and settles which ending the
 * player gets. Init collects the slots, shows the present state, announces an ending that was just
 * played and then, if all episodes are cleared and no result is stored yet, saves the ending and
 * starts an animation. The animation sends commands back to SetResultModel, which changes the
 * ending slot step by step. The slots must be collected first, as all the later steps that fill
 * them search or index listModel.
 */
#include "extras/daltorvane_dlc/panel.h"

#include "extras/daltorvane_dlc/animation_event.h"
#include "extras/daltorvane_dlc/ep_item.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"

namespace Nimbra::DaltorvaneDlc {
namespace {

using Cloud::Manager;
using Constants::ENDINGS::GENERAL::INACTIVE;
using Control::Extra;
using Control::UserInterface;
using Localization::Translation;
using UI::DLCHelper;

// Kept as a number in the user document, so the values must hold their places: none is 0 and
// complete is 2.
enum class eResultDirectStatus { none, play, complete };

constexpr int kEpisodes = 4;
constexpr char kResultEndingNoticeKey[] = "_resultEndingNoticeKey";

Cloud::Save::User& User() { return *Manager::Player->User; }

// A single '1' or '2' anywhere in the string is enough, so "0100" would allow a reset and "0000"
// would not.
bool CanReset() { return User().DALTORVANE_DLC_ENDING.find_first_of("12") != std::string::npos; }

bool AreEpisodesCleared() {
    for (int index = 0; index < kEpisodes; ++index) {
        if (User().GetClearedDaltorvaneDlc(index) == INACTIVE) return false;
    }
    return true;
}

// The user id is part of the key, so a second account on the same device gets the notice too.
std::string GetFreeTalkOpenNoticeKey() { return "_freetalkOpenNotice" + Manager::GetUserId(); }

void ShowFreeTalkNoticeOnce() {
    // Only the presence of the key is tested here. The date written below is not read back by this
    // check.
    if (Platform::StoredSettings::HasKey(GetFreeTalkOpenNoticeKey())) return;
    Utility::PlayerPrefs::SetString(GetFreeTalkOpenNoticeKey(), Platform::Clock::LocalNow().Format("yy-MM-dd"));
    const auto openFreeTalks = [] {
        Extra::FreeTalkListViewWithNpc = Constants::NAMES::TORVANE;
        Control::Level::LoadScene(Constants::LEVELS::AFTER_ENDING);
    };
    // The cancel button carries the shortcut to the free talk list, and the okay button has
    // nothing further to do.
    UserInterface::ShowPopup(
        Translation::Get("popup.daltorvane_badending2_Clear_FreeTalk_Open"),
        {.okEvent = [] {}, .cancelEvent = openFreeTalks, .cancelText = Translation::Get("popup.cancel_go_direct")});
}

void ShowDetermindResultPopup(eEpItemType resultType) {
    UserInterface::ShowPopupOK(Translation::Get(resultType == eEpItemType::goodEnding
                                                    ? "popup.torvane_bad_after_result_happy"
                                                    : "popup.torvane_bad_after_result_happy_?"));
}

}  // namespace

void DaltorvaneDlcPanel::Awake() {
    initialOffset = scrollContent.Height();
    resetButton.SetAction(Guard([this] { OnClickReset(); }));
}

void DaltorvaneDlcPanel::Init() {
    listModel = Self().GetComponentsInChildren<DaltorvaneDlcEpItem>();
    Setup();
    ShowEndingCompletePopup();
    SetupResult();
}

void DaltorvaneDlcPanel::Setup() {
    const auto& rows = DataModel::NXDataTable::_DaltorvaneDlcEpList;
    // Rows and slots are paired by position, and the shorter of the two lists ends the loop. The
    // same index also reads the clear status, so the episode rows must stand in the order of the
    // statuses in the user document.
    for (int index = 0; index < std::ssize(rows) && index < std::ssize(listModel); ++index) {
        if (rows[index].IsEqual(eEpItemType::episode))
            listModel[index]->Setup(rows[index], User().GetClearedDaltorvaneDlc(index));
    }
    const eEpItemType reached = DLCHelper::GetClearedEndingType();
    // waitEnding stands for "no ending yet". The slot then shows the waiting row as INACTIVE, with
    // no status to look up.
    const bool isDecided = reached != eEpItemType::waitEnding;
    ShowInEndingSlot(reached,
                     isDecided ? User().GetClearedDaltorvaneDlc(DLCHelper::FindEpisode(reached)->_EpIdx) : INACTIVE);
    resetButton.Set("canReset", CanReset());
}

void DaltorvaneDlcPanel::ShowInEndingSlot(eEpItemType type, const std::string& status) {
    const auto* row = DLCHelper::FindEpisode(type);
    // The slot is searched by its own field and not by its current row, so it is still found as
    // waitEnding after an ending row has been put into it.
    const auto slot =
        std::ranges::find_if(listModel, [](const auto& item) { return item->ItemType() == eEpItemType::waitEnding; });
    if (row && slot != listModel.end()) (*slot)->Setup(*row, status);
}

void DaltorvaneDlcPanel::ShowEndingCompletePopup() {
    // Taken by reference, because the assignment below has to reset the shared value. Otherwise
    // the next Init would announce the same ending again.
    auto& played = Extra::DaltorvaneDLCLastPlayEpType;
    if (played != eEpItemType::goodEnding && played != eEpItemType::crazyGoodEnding) return;
    played = eEpItemType::waitEnding;
    const std::string name = Platform::RichText::Escape(Manager::GetPlayerName());
    UserInterface::ShowModalPopupAnyWayIsNotView(
        Translation::GetFormat("popup.torvane_bad_after_complete_ending", name), Translation::Get("general.okay"),
        kResultEndingNoticeKey, ShowFreeTalkNoticeOnce, true);
}

void DaltorvaneDlcPanel::SetupResult() {
    // The stored status makes this a one-time step: after complete has been set, later calls
    // return here.
    if (User().HdlcResultStatus != static_cast<int>(eResultDirectStatus::none) || !AreEpisodesCleared()) return;
    const auto* ending = DLCHelper::FindEpisode(DLCHelper::DaltorvaneDlcResult());
    if (!ending) return;

    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_ECHO);
    // The status and the ending are both set before the save, so one save covers them. The
    // animation waits for the callback of that save.
    User().HdlcResultStatus = static_cast<int>(eResultDirectStatus::complete);
    DLCHelper::SetDaltorvaneDlcEnding(ending->_EpIdx);
    Manager::Player->SaveIfDirty(Guard([this] {
        // The handler is attached before the animation starts, so that its first command already
        // finds a receiver.
        animationEvent->AniEvent = Guard([this](const std::string& command) { SetResultModel(command); });
        resultAni.Play("play");
    }));
}

void DaltorvaneDlcPanel::SetResultModel(const std::string& command) {
    // The commands are names sent by the animation and must match these strings exactly; an
    // unknown one changes nothing. At "setEnding" the ending has only just been decided, so it is
    // shown as INACTIVE.
    if (command == "waitEnding") ShowInEndingSlot(eEpItemType::waitEnding, INACTIVE);
    if (command == "setEnding") ShowInEndingSlot(DLCHelper::GetClearedEndingType(), INACTIVE);
    if (command == "setResultPopup") ShowDetermindResultPopup(DLCHelper::GetClearedEndingType());
}

void DaltorvaneDlcPanel::OnClickReset() {
    if (!CanReset()) {
        UserInterface::ShowPopupOK(Translation::Get("popup.torvane_bad_after_no_have_replay_episode"));
        return;
    }
    // Setup is handed on as a callback, so the list is filled again from the user document by the
    // reset itself and not when the popup closes.
    const Platform::Action refresh = Guard([this] { Setup(); });
    UserInterface::ShowPopup(Translation::Get("popup.torvane_bad_after_restart"),
                             {.okEvent = [refresh] { DLCHelper::ResetDaltorvDlc(refresh); }});
}

}  // namespace Nimbra::DaltorvaneDlc

NIMBRA_COMPONENT(Nimbra::DaltorvaneDlc::DaltorvaneDlcPanel)
