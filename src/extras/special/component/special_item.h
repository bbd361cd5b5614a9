#pragma once

#include "foundation/data_model/rows/dlc_info_data_model.h"
#include "platform/engine.h"

namespace Nimbra::Special {
class BoardManager;
}

namespace Nimbra::Special::Component {

/// The flip card of one special content: a picture in front, and behind it the text and the way to buy or enter.
class SpecialItem : public Platform::Component {
public:
    using Info = DataModel::DLCInfoDataModel;

    /// In extra mode the card leads to the story's replay, and needs no board.
    void InitItem(const Info& info, Platform::Ref<BoardManager> board = {});
    /// Turns the card over.
    void SetEnterStatus(bool immediately);
    /// Puts it on its front at once.
    void InitFrontButton();
    Constants::DLC_ITEM::eDLCType GetDlcType() const {
        return static_cast<Constants::DLC_ITEM::eDLCType>(_infoTable._Idx);
    }

private:
    void SetTexts();
    void SetButton();
    void SetHistoryViewButton();
    void SetFrontButton();
    void SetCardFrontStatus();
    void ShowFront();
    void SetCardBack();
    Platform::Routine Turn(bool toBack);
    Platform::Routine Rotate(float from, float to);

    void MarkSale(bool serverSaysActive);
    /// The price to pay now. It also fills in the sale marks.
    int DlcDiscountEventCheck();
    void SetDiscountIconPercentage(float percent);
    void DoOnBuyButton();

    Platform::Image contentsFront{this, "contentsFront"};
    Platform::Image contentsBack{this, "contentsBack"};
    Platform::Image contentLock{this, "contentLock"};
    Platform::Image contentsImage{this, "contentsImage"};
    Platform::Label dlcNameText{this, "dlcNameText"};
    Platform::Label titleText{this, "titleText"};
    Platform::Label substanceText{this, "substanceText"};
    Platform::Button buyButton{this, "buyButton"};
    Platform::Button contentLockButton{this, "contentLockButton"};
    Platform::Button detailButton{this, "detailButton"};
    Platform::Button enterButton{this, "enterButton"};
    Platform::Button turnBackButton{this, "turnBackButton"};
    Platform::Object element{this, "element"};
    Platform::Label buyCost{this, "buyCost"};
    Platform::Label DiscountCostText{this, "DiscountCostText"};
    Platform::Object DiscountImageIcon{this, "DiscountImageIcon"};
    Platform::Object DiscountImageIconFront{this, "DiscountImageIconFront"};
    Platform::Object DiscountButtonIcon{this, "DiscountButtonIcon"};
    Platform::Label ImagePercentage{this, "ImagePercentage"};
    Platform::Label ImagePercentageFront{this, "ImagePercentageFront"};
    Platform::Label ButtonPercentage{this, "ButtonPercentage"};

    bool discountTarget = false;
    /// The card shows, or turns to, its back.
    bool contentFront = false;
    bool rotetFinished = true;
    Platform::Ref<BoardManager> _boardManager;
    Info _infoTable;
};

}  // namespace Nimbra::Special::Component
