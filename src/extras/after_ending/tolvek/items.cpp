/*
 * Fills the rows of the Tolvek after story's list: episodes, the pair of endings, the reset, the
 * voices for a complete set, and the help icon with its popup. The rows receive rooms and records
 * and turn them into lights, prices and visible buttons, while Wire and WireVoice pass the clicks
 * on to the dispatcher. Only EnableEnding writes to the player's data, when it announces a newly
 * earned ending.
 */
#include "extras/after_ending/tolvek/items.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::AfterEnding::Component {

using enum BUTTON_STATE;
using Localization::Translation;
using Platform::Button;

void tolvekAfterEndingItem::SetUp(const ChatroomPtr& chatroom, const TolvekRecords::Episode& episode) {
    using Platform::Resources;
    const int section = chatroom->ParseSection();
    // The name uses the section as the room has it, while the number shown is the parsed one.
    Self().SetName("episode_" + chatroom->Section);
    Self().Set("number", section);
    imageLightJudge.SetSprite(
        Resources::LoadSprite(episode.isJudge ? "AfterEnding/Text_On_Judge" : "AfterEnding/Text_Off_Judge"));
    imageLightForgive.SetSprite(
        Resources::LoadSprite(episode.isForgive ? "AfterEnding/Text_On_Forgive" : "AfterEnding/Text_Off_Forgive"));
    WireVoice(buttonSoundJudge, SOUND_EPISODE_JUDGE, episode.hasJudgeVoice, section);
    WireVoice(buttonSoundForgive, SOUND_EPISODE_FORGIVE, episode.hasForgiveVoice, section);

    // Both buttons are wired, but isForSale lets exactly one of them show.
    buttonChatroom.SetActive(!episode.isForSale);
    // An episode counts as seen once either light is on. That changes the question asked before
    // the play and keeps the earlier copy of the voice record.
    Wire(buttonChatroom, CHAT_ROOM_EPISODE, chatroom, episode.isJudge || episode.isForgive);
    buttonBuy.SetActive(episode.isForSale);
    buttonBuy.Set("price", kUnlockPrice);
    Wire(buttonBuy, BUY_EPISODE, chatroom);
}

// Either ending may come without a room; its half is then hidden, and the line between the two
// shows only when both are there.
void tolvekAfterEndingEndItem::SetButton(const Ending& judge, const Ending& forgive, bool isResetButton) {
    SetUpHalf(objectJudge, judge, CHAT_ROOM_ENDING_JUDGE, BUY_ENDING_JUDGE, SOUND_ENDING_JUDGE);
    SetUpHalf(objectForgive, forgive, CHAT_ROOM_ENDING_FORGIVE, BUY_ENDING_FORGIVE, SOUND_ENDING_FORGIVE);
    objectVerticalLine.SetActive(judge.room && forgive.room);
    objectVerticalLineToReset.SetActive(isResetButton);
}

// Serves both halves, so their children have to bear the same names.
void tolvekAfterEndingEndItem::SetUpHalf(const Platform::Object& half, const Ending& ending, BUTTON_STATE play,
                                         BUTTON_STATE buy, BUTTON_STATE sound) {
    half.SetActive(ending.room != nullptr);
    // Everything below needs the room, so this return has to stay ahead of it.
    if (!ending.room) return;
    const auto playButton = half.Child("buttonChatroom").As<Button>();
    const auto buyButton = half.Child("buttonBuy").As<Button>();
    const auto soundButton = half.Child("buttonSound").As<Button>();

    playButton.SetActive(ending.isBought);
    Wire(playButton, play, ending.room);
    buyButton.SetActive(!ending.isBought);
    buyButton.Set("price", kUnlockPrice);
    Wire(buyButton, buy, ending.room);
    // Unlike an episode's voice, which stays visible but cannot be pressed, an ending's voice is
    // hidden until it is won.
    soundButton.SetActive(ending.hasVoice);
    WireVoice(soundButton, sound, ending.hasVoice);
    // Called for a room whether or not it has been bought, as the notice is about having earned
    // it.
    EnableEnding(ending.room);
}

// Announces an ending once. Only the mark kNewlyEarned passes the check, and it is replaced before
// the save, so a row built again in the meantime stays silent.
void tolvekAfterEndingEndItem::EnableEnding(const ChatroomPtr& chatroom) {
    namespace Flags = Cloud::Save::Flags;
    const auto player = Cloud::Manager::Player;
    // The record has one place per section, counted from 0: section 5 is looked up at position 4.
    const int position = chatroom->ParseSection() - 1;
    if (Flags::At(player->User->AE_V_E_B, position) != TolvekRecords::kNewlyEarned) return;
    Flags::Set(player->User->AE_V_E_B, position, TolvekRecords::kAnnounced);
    // The popup waits for the save's callback, which carries its own copy of the title because it
    // can run after this row is gone.
    player->MultiAttemptSaveAsync(player->User, [title = TitleOf(*chatroom)] {
        Control::UserInterface::ShowPopup(Translation::GetFormat("popup.notice.vae.first.ending.view", title));
    });
}

void tolvekAfterEndingResetItem::SetResetButtonAction(bool isSoundLine, bool isEnable) {
    // The price is shown even while the button cannot be pressed.
    buttonReset.SetInteractable(isEnable);
    buttonReset.Set("price", kResetPrice);
    buttonReset.SetAction([] { ButtonClickAction(RESET); });
    objectLine.SetActive(isSoundLine);
}

// Both voices are passed as won without a check, so the row may be added only once the whole set
// is complete.
void tolvekAfterEndingAllGetSoundItem::SetSoundButtonAction() {
    WireVoice(buttonSoundJudge, SOUND_ALL_COMPLETE_JUDGE, true);
    WireVoice(buttonSoundForgive, SOUND_ALL_COMPLETE_FORGIVE, true);
}

/// The help icon at the top of the list.
class tolvekAfterQuestion : public Platform::Component {
    void Start() override {
        touch.SetAction([] {
            // Each press makes a new popup under "Elements", so an object of that name has to be
            // in the scene.
            Platform::Object::Instantiate("Prefabs/AfterEnding/tolvekAfterPopup", Platform::Object::Find("Elements"));
        });
    }

    Button touch{this, "helpButton"};
};

class tolvekAfterEndingPopup : public Platform::Component {
    void Start() override {
        // Destroys the popup instead of hiding it, so nothing of it is kept for the next time.
        close.SetAction(Guard([this] { Destroy(); }));
    }

    Button close{this, "close"};
};

}  // namespace Nimbra::AfterEnding::Component

NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::tolvekAfterEndingItem)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::tolvekAfterEndingEndItem)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::tolvekAfterEndingResetItem)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::tolvekAfterEndingAllGetSoundItem)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::tolvekAfterQuestion)
NIMBRA_COMPONENT(Nimbra::AfterEnding::Component::tolvekAfterEndingPopup)
