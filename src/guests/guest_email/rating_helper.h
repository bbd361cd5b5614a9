#pragma once

#include <optional>
#include <string>

namespace Nimbra::GuestEmail {

/// Reads the rating tags, such as "[P:70]", during one build of a conversation.
class RatingHelper {
public:
    static void ResetRating();
    /// Removes the tags from the text. A text without one leaves the rating as it was.
    static void ConsumeRating(std::string& text);

    static inline std::optional<int> Rating;
    static inline bool HasValidRating = false;
};

}  // namespace Nimbra::GuestEmail
