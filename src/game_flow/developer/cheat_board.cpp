/*
 * Lets a developer edit the hearts, bring in email replies and set the guest count of the current
 * slot. Start fills the rows and wires the buttons, and each handler then works directly on the
 * shared player object. Hearts and emails are stored at once, with the confirmation shown from the
 * callback of the store.
 */
#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/developer/heart_rows.h"
#include "interface/control/user_interface.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Cheat {

using Cloud::Manager;
using Control::UserInterface;

/// The developer's scene for the hearts and the guests of the current slot.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    void ApplyHearts();
    static void ReceiveRepliesNow();
    void ApplyGuestCount();
    static void Confirm() { UserInterface::ShowPopup("Apply OK!"); }

    std::vector<Platform::Object> char_heart_list;
    Platform::Button back_button{this, "backButton"};
    Platform::Button heart_add_button{this, "heart_add_button"};
    Platform::Button email_recv_button{this, "email_recv_button"};
    Platform::Button guest_button{this, "guest_button"};
    Platform::Label guest_text{this, "guest_text"};
    Platform::InputField guest_input{this, "guest_input"};
};

void BoardManager::Start() {
    const auto leave = Control::LoadingSteps::GoTo(Constants::LEVELS::MAIN_MENU, true);
    // The scene's own button and the general way back share one action, so both leave for the main
    // menu.
    Threading::MainThread::backToPreviousSceneAction = leave;
    back_button.SetAction(leave);
    // The handlers below follow the player pointer without a test, so they are bound only if there
    // is a player. The way back is set before this point and works regardless.
    if (!Manager::Player) return;

    char_heart_list = BindAll("heartRow");
    HeartRows::Show(char_heart_list, *Manager::Player->Heart);
    guest_text.SetText(std::to_string(Manager::Player->BuildGoodRatedEmails().size()));
    heart_add_button.OnClick(Guard([this] { ApplyHearts(); }));
    email_recv_button.OnClick(ReceiveRepliesNow);
    guest_button.OnClick(Guard([this] { ApplyGuestCount(); }));
}

void BoardManager::ApplyHearts() {
    HeartRows::ReadInto(char_heart_list, *Manager::Player->Heart);
    // Shows the rows again from the hearts themselves, so the board displays what was actually
    // taken over.
    HeartRows::Show(char_heart_list, *Manager::Player->Heart);
    Manager::Player->Store({Storage::Persistent::SaveFile::Heart}, Confirm);
}

void BoardManager::ReceiveRepliesNow() {
    for (const auto& email : Manager::Player->Emails) {
        email->UpdateResponseByCount(TimeZone::Tracker::GetUtcGameTime(), email->GetAnswerCount());
    }
    // The mark is set before the store and taken back in its callback, where the player is tested
    // again because it may be gone by then.
    Manager::Player->EmailIsDirty = true;
    Manager::Player->Store({Storage::Persistent::SaveFile::Emails}, [] {
        if (Manager::Player) Manager::Player->EmailIsDirty = false;
        Confirm();
    });
}

void BoardManager::ApplyGuestCount() {
    if (guest_input.Text().empty()) return;
    // Text that does not parse leaves the count unchanged and brings up a message, while an empty
    // field is passed over silently.
    if (const auto count = Platform::Text::ParseInt(guest_input.Text())) {
        Manager::Player->GuestCounts = *count;
    } else {
        UserInterface::ShowPopupOK("The guest count must be a whole number.");
    }
}

}  // namespace Nimbra::Cheat

NIMBRA_COMPONENT(Nimbra::Cheat::BoardManager)
