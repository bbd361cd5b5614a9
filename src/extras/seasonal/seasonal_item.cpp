/*
 * Presents one seasonal story as a card and decides where a tap on it leads. Setting looks the
 * story up, works out its offer and reads from the purchase flags whether it is bought. A tap
 * plays a short pulse and then either opens the buy popup or asks the board to show the story's
 * chatrooms. A successful purchase turns the same card into its bought form through ShowAsBought.
 */
#include "extras/seasonal/seasonal_item.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/seasonal/board_manager.h"
#include "extras/seasonal/seasonal_buy_popup.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/save/flags.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Seasonal::Component {

using Event::EventManager;
using Localization::Translation;
using Platform::Tween;

SeasonalItem& SeasonalItem::Setting(const std::string& key, const std::string& purchases) {
    constexpr Platform::Color kSaleYellow{1, 0.92156863f, 0.015686275f};
    // Starts from an offer that has just the key. If the table does not know the key, that is all
    // the card holds, and its labels and picture stay as they were.
    _offer = {.key = key};
    const auto* story = DataModel::NXDataTable::_seasonalDic.Find(key);
    if (!story) return *this;

    _offer = Offer::For(*story);
    _thumbnailName = story->Thumbnail;
    _titleText.SetText("<" + Translation::Get(story->Title) + ">");
    _descText.SetText(Translation::Get(story->Description));
    _hourglassText.SetText(std::to_string(_offer.AmountToPay()));
    if (EventManager::ActiveSeasonalDiscount()) _hourglassText.SetColor(kSaleYellow);
    // Needs _thumbnailName, which is set above. A flag of '0' means not bought; any other
    // character counts as bought.
    ShowAsBought(Cloud::Save::Flags::At(purchases, story->DBIndex) != '0');
    return *this;
}

void SeasonalItem::ShowAsBought(bool bought) {
    const std::string bundle = std::string(Constants::ASSET_BUNDLE::DIRECTORY::PHOTO_THUMBNAIL_TEXTURE) + "/seasonal";
    // A thumbnail named "snow" is loaded as "snow_Gray" until the story is bought, then as "snow".
    const auto texture =
        AssetBundleSystem::AssetBundleManager::LoadTexture(bundle, _thumbnailName + (bought ? "" : "_Gray"));
    _profileImage.SetSprite(Control::PhotoTexture::CreateSpriteFromTexture2D(texture));
    _hourglassObj.SetActive(!bought);
    _saleImage.SetActive(!bought && EventManager::ActiveSeasonalDiscount());
}

SeasonalItem& SeasonalItem::SetBoardManager(Platform::Ref<BoardManager> board) {
    _seasonalManager = board;
    return *this;
}

SeasonalItem& SeasonalItem::SetButtonAction() {
    _seasonalButton.SetAction(Guard([this] {
        // A second tap takes the place of the first, so that it opens no second popup.
        Tween::KillAll(_seasonalButton);
        // The action waits for the whole pulse, 0.05 up and 0.05 back, so 0.1 in all. The sequence
        // ends at scale 1, so a pulse cut short by a new tap leaves no enlarged button behind.
        Tween::Sequence(_seasonalButton)
            .Append(Tween::Scale(_seasonalButton, 1.01f, 0.05f))
            .Append(Tween::Scale(_seasonalButton, 1, 0.05f))
            .AppendCallback(Guard([this] { AfterAction(); }));
    }));
    return *this;
}

void SeasonalItem::AfterAction() {
    // The visible price doubles as the card's record that the story is not bought yet; there is no
    // separate field for it.
    if (_hourglassObj.IsActiveSelf()) return CreateBuyPopup();
    _seasonalManager->ChangeChatroomList(_offer.key);
}

void SeasonalItem::CreateBuyPopup() {
    const auto popup = Platform::Instantiate<SeasonalBuyPopup>("Prefabs/Seasonal/SeasonalBuyPopup",
                                                               Control::UserInterface::GetHighestOrderCanvas());
    if (popup) popup->Setting(_offer).SetAction(Guard([this] { ShowAsBought(true); }));
}

}  // namespace Nimbra::Seasonal::Component

NIMBRA_COMPONENT(Nimbra::Seasonal::Component::SeasonalItem)
