/*
 * Shows one entry of the downloadable episode, a chapter or an ending, and starts it on a click.
 * Setup stores the table row and the clear status, and both the look and the click handling read
 * them from there. An entry is reachable once the one named in its row is cleared; what the player
 * is asked before entering depends on the type and on what was played before.
 */
#include "extras/daltorvane_dlc/ep_item.h"

#include "extras/ui/dlc_helper.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/controller/arbiter.h"

namespace Nimbra::DaltorvaneDlc {
namespace {

using Control::UserInterface;
using Localization::Translation;
using UI::DLCHelper;

constexpr char kRePlayPopupKey[] = "replay_daldlc_ep";
constexpr char kPlayPopupKey[] = "play_daldlc_ep";

const char* LookOf(eEpItemType type, bool reachable, bool cleared) {
    switch (type) {
        case eEpItemType::waitEnding:
            return "waitingEnding";
        case eEpItemType::goodEnding:
            return "normalHappyEnding";
        case eEpItemType::crazyGoodEnding:
            return "crazyHappyEnding";
        default:
            // For an episode, being out of reach counts before being cleared. Endings have one
            // fixed look each.
            return !reachable ? "cantEnter" : cleared ? "canReplayWithClear" : "canEnterWithNoClear";
    }
}

}  // namespace

void DaltorvaneDlcEpItem::Awake() {
    // Can be wired before Setup, because the handler reads the stored row only at the click.
    epButton.SetAction(Guard([this] { EpisodeButtonClick(); }));
}

void DaltorvaneDlcEpItem::Setup(const DataModel::DaltorvaneDlcModel& row, const std::string& status) {
    _info = row;
    _clearStatus = status;
    contentText.SetText(row._ListTitle);
    // Comes last, as it draws from the fields set above.
    SetButton();
}

void DaltorvaneDlcEpItem::SetButton() {
    const bool cleared = DLCHelper::IsDaltorvaneCleared(_clearStatus);
    const bool isEpisode = _info.IsEqual(eEpItemType::episode);
    // The first episode has nothing before it and IsPrevEpCleared is always true there, so its
    // line follows its own clear status.
    const bool joined = _info._EpIdx == 0 ? cleared : IsPrevEpCleared();
    connectedLine.SetActive(isEpisode && joined);
    breakenLine.SetActive(isEpisode && !joined);
    Self().Set("look", LookOf(static_cast<eEpItemType>(_info._Type), IsPrevEpCleared(), cleared));
}

bool DaltorvaneDlcEpItem::IsPrevEpCleared() const {
    // The row itself names the entry that must be cleared; it is not worked out from the index.
    return _info._EpIdx == 0 || Cloud::Manager::Player->User->IsClearedDaltorvaneDlc(_info._PreviousClearEpIdx);
}

void DaltorvaneDlcEpItem::EpisodeButtonClick() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_HARP_QUESTION);
    if (!IsPrevEpCleared()) {
        UserInterface::ShowPopupOK(Translation::Get("popup.torvane_bad_after_clear_before"));
        return;
    }
    const auto ask = [this](const std::string& message, const char* key) {
        UserInterface::ShowModalPopupAnyWayIsNotView(message, Translation::Get("popup.button.Enter.Ep"), key,
                                                     Guard([this] { EnterChatRoom(); }));
    };
    const bool isEpisode = _info.IsEqual(eEpItemType::episode);
    // Episodes and endings are tested for a replay in different ways. An uncleared episode gets
    // the warning below, while an ending that fails its test opens without a question.
    if (isEpisode ? DLCHelper::IsDaltorvaneCleared(_clearStatus)
                  : DLCHelper::IsDaltorvaneClearedAfterSeen(_clearStatus)) {
        ask(Translation::Get("popup.torvane_bad_after_replay"), kRePlayPopupKey);
    } else if (isEpisode) {
        // Escaped so that markup characters in the player's name show as text in the popup.
        const std::string name = Platform::RichText::Escape(Cloud::Manager::GetPlayerName());
        ask(Translation::GetFormat("popup.torvane_bad_after_ending_waring", name), kPlayPopupKey);
    } else {
        EnterChatRoom();
    }
}

void DaltorvaneDlcEpItem::EnterChatRoom() {
    const auto script = std::make_shared<Archive::Script>(_info._ScriptName, _info._ScriptName);
    const auto room =
        ChatroomList::Chatroom::Make(script, std::to_string(_info._Section), "00:00", {.storyTitle = _info._ListTitle});
    // Controllers left from an earlier chat are removed before the new scene loads.
    Chat::Command::Controller::Arbiter::RemoveAllController();
    // Stays set while the episode plays; the board's Start clears it.
    Control::Extra::IsDaltorvaneDLCPlaying = true;
    Control::Level::LoadDaltorvaneDlcDialogueScene(room, script, _info);
}

}  // namespace Nimbra::DaltorvaneDlc

NIMBRA_COMPONENT(Nimbra::DaltorvaneDlc::DaltorvaneDlcEpItem)
