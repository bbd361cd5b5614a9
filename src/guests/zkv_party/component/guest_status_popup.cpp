/*
 * Shows the result of the party and leads on to the ending. GuestDisplay sets the digits, the
 * grade and the button's action, and then calls Show. A press on the button saves the guest
 * document and hands PlayEnding to the save as its callback; that function determines the ending
 * of the route, has its dialogue record created if needed and loads the visual novel with it.
 */
#include "guests/zkv_party/component/guest_status_popup.h"

#include <algorithm>
#include <array>

#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/route.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "script_engine/archive/script.h"

namespace Nimbra::ZkvParty::Component {
namespace {

using Cloud::Manager;
using Control::UserInterface;
using Localization::Translation;

/// The fewest guests of each grade but the worst.
constexpr std::array kGradeThresholds{15, 12, 8, 4};

void PlayEnding() {
    const auto room = ChatroomList::Chatroom::ActiveChatroom;
    // Needs an active chatroom that is a party room, as both pointers are dereferenced here.
    const auto ending = Control::Route::DetermineRouteEndingScript(*Manager::Player, *room->AsParty());
    UserInterface::ShowLoadingView(*Manager::Player);
    Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::PARTY_VIEW, "zkv party visualnovel start : " + ending->Name);
    Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(
        ending->Name, false, false, room, [=](const auto& record) {
            Control::Level::LoadVisualNovel(record, ending->PresentFile, ending->Name, room->Section);
        });
}

void StartParty() {
    Control::LoadingSteps::ShowSaving();
    // This save carries the attendance marks that GuestDisplay made in the document as the guests
    // came in.
    Manager::Player->MultiAttemptSaveAsync(Manager::GetGuest(), PlayEnding);
}

}  // namespace

int GuestStatusPopup::GradeOf(int guestCount) {
    // The grade is the number of thresholds missed, so 0 is the best and 4 the worst: 15 guests
    // miss none, 9 miss 15 and 12 and get 2, and 3 guests miss all four.
    return static_cast<int>(std::ranges::count_if(kGradeThresholds, [=](int fewest) { return guestCount < fewest; }));
}

GuestStatusPopup& GuestStatusPopup::SetDigitSprites(const Platform::Sprite& tens, const Platform::Sprite& units) {
    digitImage1.SetSprite(tens);
    digitImage2.SetSprite(units);
    return *this;
}

GuestStatusPopup& GuestStatusPopup::SetGrade(int guestCount) {
    // The picture's name ends in the grade, so 9 guests load "Party/grade_2"; each grade from 0 to
    // 4 needs its picture.
    gradeImage.SetSprite(Platform::Resources::LoadSprite("Party/grade_" + std::to_string(GradeOf(guestCount))));
    return *this;
}

GuestStatusPopup& GuestStatusPopup::SetStartPartyAction() {
    startPartyButton.SetAction(StartParty);
    return *this;
}

GuestStatusPopup& GuestStatusPopup::Show() {
    Self().Show();
    result.SetText(Translation::Get("general.party_result"));
    comment.SetText(Translation::Get("general.party_comment"));
    signText.SetText(Translation::Get("chat.sign"));
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_LO_PROMPT);
    return *this;
}

}  // namespace Nimbra::ZkvParty::Component

NIMBRA_COMPONENT(Nimbra::ZkvParty::Component::GuestStatusPopup)
