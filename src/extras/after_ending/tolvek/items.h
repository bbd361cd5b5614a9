#pragma once

#include "extras/after_ending/tolvek/dispatcher.h"
#include "extras/after_ending/tolvek/records.h"

// The items of the Tolvek after story's list. They only decide what shows and what is wired.
namespace Nimbra::AfterEnding::Component {

/// An episode, with its two lamps and its two voices.
class tolvekAfterEndingItem : public tolvekAfterEnding {
public:
    void SetUp(const ChatroomPtr& chatroom, const TolvekRecords::Episode& episode);

private:
    Platform::Button buttonChatroom{this, "buttonChatroom"};
    Platform::Button buttonBuy{this, "buttonBuy"};
    Platform::Button buttonSoundJudge{this, "buttonSoundJudge"};
    Platform::Button buttonSoundForgive{this, "buttonSoundForgive"};
    Platform::Image imageLightJudge{this, "imageLightJudge"};
    Platform::Image imageLightForgive{this, "imageLightForgive"};
};

/// The two endings, side by side.
class tolvekAfterEndingEndItem : public tolvekAfterEnding {
public:
    struct Ending {
        /// Null for an ending that has not been earned.
        ChatroomPtr room;
        bool isBought = false;
        bool hasVoice = false;
    };

    void SetButton(const Ending& judge, const Ending& forgive, bool isResetButton);

private:
    static void SetUpHalf(const Platform::Object& half, const Ending& ending, BUTTON_STATE play, BUTTON_STATE buy,
                          BUTTON_STATE sound);
    /// Announces a newly earned ending, once.
    static void EnableEnding(const ChatroomPtr& chatroom);

    Platform::Object objectJudge{this, "objectJudge"};
    Platform::Object objectForgive{this, "objectForgive"};
    Platform::Object objectVerticalLine{this, "objectVerticalLine"};
    Platform::Object objectVerticalLineToReset{this, "objectVerticalLineToReset"};
};

class tolvekAfterEndingResetItem : public tolvekAfterEnding {
public:
    void SetResetButtonAction(bool isSoundLine, bool isEnable);

private:
    Platform::Button buttonReset{this, "buttonReset"};
    Platform::Object objectLine{this, "objectLine"};
};

/// The two closing voices, for a player who has heard both endings.
class tolvekAfterEndingAllGetSoundItem : public tolvekAfterEnding {
public:
    void SetSoundButtonAction();

private:
    Platform::Button buttonSoundJudge{this, "buttonSoundJudge"};
    Platform::Button buttonSoundForgive{this, "buttonSoundForgive"};
};

}  // namespace Nimbra::AfterEnding::Component
