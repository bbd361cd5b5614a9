/*
 * Gives the story purchase popup a separate type without changing its behaviour.
 */
#pragma once

#include "interface/component/story_buy_modal_popup.h"

namespace Nimbra::Component::Transitory {

class IvrelBuyModalPopup : public StoryBuyModalPopup {};

}  // namespace Nimbra::Component::Transitory
