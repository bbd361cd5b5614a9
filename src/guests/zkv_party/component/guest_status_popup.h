#pragma once

#include "platform/engine.h"

namespace Nimbra::ZkvParty::Component {

/// How many guests came, with a grade and the way on to the ending.
class GuestStatusPopup : public Platform::Component {
public:
    /// From 0, the best, to 4.
    static int GradeOf(int guestCount);

    GuestStatusPopup& SetDigitSprites(const Platform::Sprite& tens, const Platform::Sprite& units);
    GuestStatusPopup& SetGrade(int guestCount);
    GuestStatusPopup& SetStartPartyAction();
    GuestStatusPopup& Show();

private:
    Platform::Image digitImage1{this, "resultDigit1"};
    Platform::Image digitImage2{this, "resultDigit2"};
    Platform::Image gradeImage{this, "gradeImage"};
    Platform::Button startPartyButton{this, "startPartyButton"};
    Platform::Label result{this, "result"};
    Platform::Label comment{this, "comment"};
    Platform::Label signText{this, "signText"};
};

}  // namespace Nimbra::ZkvParty::Component
