/*
 * Builds the contact screen of the phone, with one item for each contact code. Start picks the
 * codes by the story that the player is in, creates the items under the scroll content, and
 * resizes the scroll area once they are all there. An item derives its picture, name and call
 * button from its code alone.
 */
#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/phone/outgoing_call.h"
#include "story_tables/config/ivrel_after.h"
#include "timeline/call_history/phone_tabs.h"

namespace Nimbra::ContactList {
namespace {

namespace Names = Constants::NAMES;
namespace PhoneTabs = CallHistory::PhoneTabs;

/// A contact that the player has not met.
constexpr char kStranger[] = "?";

std::vector<std::string> ContactsOf(const Cloud::Client::Player& player) {
    if (!player.IsAnotherStory()) {
        return player.IsIvrelAfter() ? Config::IvrelAfter::CONTACT_CALL_CHARACTERS : Names::CONTACT_ORIGINAL_CHARACTERS;
    }
    // A copy, because a character's code may be replaced for this player and the shared list has
    // to stay as it is. The replacement is made in place, so the order of the contacts does not
    // change; an empty ChangeName leaves the code alone.
    std::vector<std::string> codes = Names::CONTACT_ANOTHER_CHARACTERS;
    if (const auto change = player.GetAutoChangeResourceInformation(Names::SOREL); !change.ChangeName.empty()) {
        std::ranges::replace(codes, std::string(Names::SOREL), change.ChangeName);
    }
    return codes;
}

void CallHistoryClick() { PhoneTabs::SwitchTo(Constants::LEVELS::CALL_HISTORY); }

}  // namespace

namespace Component {

class ContactListItem : public Platform::Component {
public:
    void Fill(const std::string& code);

private:
    Platform::Image titleImage{this, "titleImage"};
    Platform::Label titleName{this, "titleName"};
    Platform::Button callButton{this, "callButton"};
};

void ContactListItem::Fill(const std::string& code) {
    Self().SetName("contact_" + code);
    Self().Set("known", code != kStranger);
    titleImage.SetSprite(SpriteControl::General::GetContactProfile(code));
    titleName.SetText(SpriteControl::General::GetContactProfileName(code));
    // Looks for the marks anywhere in the code, so "?2" cannot be called either, whereas "known"
    // above is false only for exactly "?".
    const bool reachable =
        !Platform::Text::Contains(code, kStranger) && !Platform::Text::Contains(code, Names::UNKNOWN);
    callButton.SetInteractable(reachable);
    // The code is captured by value: the parameter refers to an element of a list that is gone
    // once Start has finished its loop, long before the button is pressed.
    if (reachable) callButton.SetAction([code] { Phone::OutgoingCall::MakeCall(code); });
}

}  // namespace Component

/// The phone's second tab: the people whom the player can call.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Start() override;

private:
    Platform::Object CreateContactListItem(const std::string& code);

    Platform::Button backButton{this, "backButton"};
    Platform::Button historyButton{this, "historyButton"};
};

void BoardManager::Start() {
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::CALL);
    // The shared back action gets the same handler as the button on the screen, so both ways of
    // going back leave for the main menu.
    Threading::MainThread::backToPreviousSceneAction = PhoneTabs::LeaveForMainMenu;
    backButton.SetAction(PhoneTabs::LeaveForMainMenu);
    historyButton.SetAction(CallHistoryClick);

    for (const auto& code : ContactsOf(*Cloud::Manager::Player)) children.push_back(CreateContactListItem(code));
    // Comes after the loop, since the area has to fit all the children.
    ResizeScrollRect();
}

Platform::Object BoardManager::CreateContactListItem(const std::string& code) {
    const auto item =
        Platform::Instantiate<ContactList::Component::ContactListItem>("Contacts/ContactListItem", scrollContent);
    item->Fill(code);
    return item->Self();
}

}  // namespace Nimbra::ContactList

NIMBRA_COMPONENT(Nimbra::ContactList::Component::ContactListItem)
NIMBRA_COMPONENT(Nimbra::ContactList::BoardManager)
