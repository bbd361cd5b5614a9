#pragma once

#include <string>

#include "home/space_ship/rules.h"
#include "home/space_ship/space_ship_controller.h"

namespace Nimbra::MainMenu {

/// Claims the reward of a ship that has arrived, and shows it.
class SpaceShipPopup : public Platform::Component {
public:
    using Messages = SpaceShipController::Messages;

    static Platform::Ref<SpaceShipPopup> Instance() { return Platform::Object::FindComponent<SpaceShipPopup>(); }
    /// One entry of a list that is not empty.
    static const Messages::value_type& AnyOf(const Messages& list);
    /// With the player's name in place of each "{0}".
    static std::string Addressed(const std::string& text);

    void Awake() override;
    /// The counts are what the balances grew by.
    void SetResultText(int hgCnt, int htCnt, bool duplication);
    /// From then on the result is an apology without amounts.
    void ShowFailure();
    std::string GetResultMsg() const;

    /// What the next reward call sends; 0 until drawn.
    int AddHourGlass = 0;
    int AddHeart = 0;

private:
    void Callback_IFTButton();
    void Callback_CancelButton();
    Platform::Routine IndemnificationSave();
    Platform::Routine ReportClockChange();
    void DrawReward();
    void ShowResult();

    Platform::Button IFTButton{this, "IFTButton"};
    Platform::Button CancelButton{this, "CancelButton"};
    Platform::Button ResultPopupBtn{this, "ResultPopupBtn"};
    Platform::Label Result_Text{this, "Result_Text"};
    Platform::Label HG_ResultText{this, "HG_ResultText"};
    Platform::Label LTH_ResultText{this, "LTH_ResultText"};

    Platform::Ref<SpaceShipController> ShipCtrl;
    Indemnification idc_size = Indemnification::bottom;
    bool hasFailed = false;
};

}  // namespace Nimbra::MainMenu
