#pragma once

#include "platform/engine.h"

namespace Nimbra::Event::Popup {

/// The player's progress in the summer event, or its reward.
class SummerEventPopup : public Platform::Component {
public:
    static constexpr char kTemplate[] = "UI/SummerEventPopup";

    SummerEventPopup& SetTitle(const std::string& value) { return Fill(title, value); }
    SummerEventPopup& SetVacation(const std::string& value) { return Fill(vacation, value); }
    SummerEventPopup& SetAttainmentDegree(const std::string& value) { return Fill(attainmentDegree, value); }
    SummerEventPopup& SetRewardText(const std::string& value) { return Fill(rewardText, value); }
    /// Adds to the button's actions. None of them closes the popup by itself.
    SummerEventPopup& SetButtonAction(Platform::Action clickAction);
    void SetIsReward(bool isReward);
    void CloseDown() { Destroy(); }

private:
    SummerEventPopup& Fill(const Platform::Label& label, const std::string& value);

    Platform::Label title{this, "title"};
    Platform::Label vacation{this, "vacation"};
    Platform::Label attainmentDegree{this, "attainmentDegree"};
    Platform::Label rewardText{this, "rewardText"};
    Platform::Button confirmButton{this, "confirmButton"};
};

}  // namespace Nimbra::Event::Popup
