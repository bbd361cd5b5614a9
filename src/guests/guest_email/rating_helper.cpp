/*
 * Keeps the rating found in the letters of one build as shared state, which ResetRating must clear
 * before the next.
 */
#include "guests/guest_email/rating_helper.h"

#include "platform/text.h"
#include "script_engine/chat/command/fiddler/basic.h"

namespace Nimbra::GuestEmail {

void RatingHelper::ResetRating() {
    Rating.reset();
    HasValidRating = false;
}

void RatingHelper::ConsumeRating(std::string& text) {
    // Text without the tag leaves an earlier rating in place, whereas a tag that yields no rating
    // clears it.
    if (!Platform::Text::ContainsIgnoreCase(text, "[p:")) return;
    Rating = Chat::Command::Fiddler::Basic::ParseInlineRating(text);
    HasValidRating = Rating.has_value();
}

}  // namespace Nimbra::GuestEmail
