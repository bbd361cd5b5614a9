#pragma once

#include <string>

#include "platform/date_time.h"
#include "platform/engine.h"

namespace Nimbra {

/// Asks for a date of birth, and passes a player of 14 full years.
class PopupAge : public Platform::Component {
public:
    void Awake() override;
    void OnEnable() override;

    /// Keeps the date only when the age has been confirmed already.
    void Show(bool toggleState);
    void SetAgeTermToggleEvent(Platform::Callback<bool> action) { doUpdateAgeTermToggle = action; }
    bool CheckAge() const;
    static bool IsOldEnough(const std::string& year, const std::string& month, const std::string& day,
                            Platform::DateTime today);

private:
    void Confirm();

    Platform::Button CloseButton{this, "CloseButton"};
    Platform::Button OkayButton{this, "OkayButton"};
    Platform::InputField InputYear{this, "InputYear"};
    Platform::InputField InputMonth{this, "InputMonth"};
    Platform::InputField InputDate{this, "InputDate"};
    Platform::Label BirthText{this, "BirthText"};
    Platform::Label BirthNoticeText{this, "BirthNoticeText"};
    Platform::Callback<bool> doUpdateAgeTermToggle;
};

}  // namespace Nimbra
