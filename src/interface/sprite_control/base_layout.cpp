/*
 * Turns an index into the picture of a sign, through two sets that are each built at the first
 * call and then kept.
 */
#include "interface/sprite_control/base_layout.h"

#include "interface/sprite_control/sprite_set.h"

namespace Nimbra::SpriteControl {

Platform::Sprite BaseLayout::GetLabelSprite(int index) {
    // The order is the index: 0 is "email", 12 is "profile".
    static const SpriteSet labels("Labels/", {"email", "days", "chatrooms", "photos", "sounds", "members", "messages",
                                              "guests", "settings", "shop", "links", "calls", "profile"});
    return labels.At(index);
}

Platform::Sprite BaseLayout::GetDayLabelSprite(int index) {
    // Counts from zero: day 1 is index 0, day 10 is index 9.
    static const SpriteSet dayLabels("Labels/day_", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    return dayLabels.At(index);
}

}  // namespace Nimbra::SpriteControl
