/*
 * Adds an optional banner picture to the story purchase popup and leaves the purchase itself to
 * the base class.
 */
#pragma once

#include "interface/component/story_buy_modal_popup.h"

namespace Nimbra::Component::Transitory {

class DaltorvaneBuyModalPopup : public StoryBuyModalPopup {
public:
    // Hides the base Setup by name: a three-argument call through a base reference leaves
    // bannerImage as it was.
    void Setup(const std::string& message, int hourGlassAmount, Platform::Action onClickOk, bool isShowBannerImage) {
        StoryBuyModalPopup::Setup(message, hourGlassAmount, std::move(onClickOk));
        bannerImage.SetActive(isShowBannerImage);
    }

private:
    Platform::Object bannerImage{this, "bannerImage"};
};

}  // namespace Nimbra::Component::Transitory
