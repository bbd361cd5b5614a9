/*
 * Keeps the offer of one story and the widgets that show it. The setters return the card so that
 * they can be chained. SetBoardManager has to run before a bought card is tapped, because that tap
 * goes straight to the board.
 */
#pragma once

#include "extras/seasonal/offer.h"
#include "platform/engine.h"

namespace Nimbra::Seasonal {
class BoardManager;
}

namespace Nimbra::Seasonal::Component {

/// The card of one seasonal story: grey and with a price until it is bought.
class SeasonalItem : public Platform::Component {
public:
    SeasonalItem& Setting(const std::string& key, const std::string& purchases);
    SeasonalItem& SetBoardManager(Platform::Ref<BoardManager> board);
    SeasonalItem& SetButtonAction();

private:
    void ShowAsBought(bool bought);
    void AfterAction();
    void CreateBuyPopup();

    Offer _offer;
    Platform::Ref<BoardManager> _seasonalManager;
    // Without the "_Gray" ending, which ShowAsBought adds as needed.
    std::string _thumbnailName;
    Platform::Button _seasonalButton{this, "seasonalButton"};
    Platform::Image _profileImage{this, "profileImage"};
    // Its active state also tells AfterAction whether the story still has to be bought.
    Platform::Object _hourglassObj{this, "hourglassObj"};
    Platform::Label _hourglassText{this, "hourglassText"};
    Platform::Object _saleImage{this, "saleImage"};
    Platform::Label _titleText{this, "titleText"};
    Platform::Label _descText{this, "descText"};
};

}  // namespace Nimbra::Seasonal::Component
