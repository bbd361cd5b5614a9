/*
 * Shows an hour as two digit sprites, tens in hourDigit2Image and units in hourDigit1Image: 9
 * gives 0 and 9, 23 gives 2 and 3.
 */
#include "timeline/chatroom_list/component/hour_item.h"

#include "interface/sprite_control/general.h"

namespace Nimbra::ChatroomList::Component {

void HourItem::SetTimeText(int hour) {
    hourDigit2Image.SetSprite(SpriteControl::General::GetDigitSprite(hour / 10));
    hourDigit1Image.SetSprite(SpriteControl::General::GetDigitSprite(hour % 10));
    Self().Set("hour", hour);
}

}  // namespace Nimbra::ChatroomList::Component

NIMBRA_COMPONENT(Nimbra::ChatroomList::Component::HourItem)
