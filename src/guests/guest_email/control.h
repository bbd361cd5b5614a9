#pragma once

#include <string>
#include <vector>

#include "guests/guest_email/user_answer.h"

namespace Nimbra::Cloud::Save {
class Email;
}

namespace Nimbra::GuestEmail {

/// Turns an e-mail record into the conversation that the player may see.
class Control {
public:
    /// Rich text, the newest letter first. Stores the rating once the closing reply is due.
    static std::string BuildContentHistory(Cloud::Save::Email& email);
    static std::string BuildTranslatedContent(Cloud::Save::Email& email, const std::vector<std::string>& contentIds);
    /// From the texts of the conversation built last.
    static UserAnswer GetPossibleUserAnswers(const Cloud::Save::Email& email);

    static std::string GetLine();
    static std::string CreateLineBreak();
    /// Enlarges each letter's greeting and signature.
    static std::string FormatContent(const std::string& content);

    /// The latest build stored a rating, so the records need saving.
    static inline bool FoundNewRating = false;
};

}  // namespace Nimbra::GuestEmail
