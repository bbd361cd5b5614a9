/*
 * Declares the panel that joins the episode slots, the reset button and the result animation.
 * Awake binds the button and Init does the rest, so the owner has to call Init for the list to be
 * filled.
 */
#pragma once

#include "extras/daltorvane_dlc/ep_item_type.h"
#include "interface/board/base_vertical_scroll.h"

namespace Nimbra::DaltorvaneDlc {

class AnimationEvent;
class DaltorvaneDlcEpItem;

/// The list of episodes. It decides the ending once all four are cleared.
class DaltorvaneDlcPanel : public Board::BaseVerticalScroll {
public:
    void Awake() override;
    void Init();

private:
    void Setup();
    void ShowInEndingSlot(eEpItemType type, const std::string& status);
    void ShowEndingCompletePopup();
    void SetupResult();
    void SetResultModel(const std::string& command);
    void OnClickReset();

    std::vector<Platform::Ref<DaltorvaneDlcEpItem>> listModel;
    Platform::Button resetButton{this, "resetButton"};
    // Bound to the same name as resultAni: the one receives the commands of the animation that the
    // other plays.
    Platform::Link<AnimationEvent> animationEvent{this, "resultAni"};
    Platform::Animator resultAni{this, "resultAni"};
};

}  // namespace Nimbra::DaltorvaneDlc
